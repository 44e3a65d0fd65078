fehler-zahl-zu-gross.lvx:14:37: error: Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.
fehler-zahl-zu-gross.lvx:14:37: note: Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.
fehler-kodierung.lvx: error: Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).
fehler-kodierung.lvx: note: Zeile 4, Spalte 14: Das Byte FC gehört zu keinem UTF-8-Zeichen; in Windows-1252 ist FC „ü“, speichern Sie die Datei also als UTF-8.

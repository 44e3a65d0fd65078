fehler-zahl-zu-gross.lvx:14:37: error: Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.
fehler-zahl-zu-gross.lvx:14:37: note: Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.

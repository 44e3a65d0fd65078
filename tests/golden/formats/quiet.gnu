fehler-zahl-zu-gross.lvx:14:37: error: Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.
fehler-kodierung.lvx: error: Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).

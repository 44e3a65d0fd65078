fehler-mehrere-scheine.lvx:11:16: error: Die Datei enthält in der Zeile 11, Spalte 16 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.
fehler-mehrere-scheine.lvx:11:16: note: Die Zahl 4 ist einstellig; Zahlen unter 10 werden mit führender Null geschrieben, also 04.

fehler-falsche-version.lvx:3:15: error: Die Datei enthält in der Zeile 3, Spalte 15 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.
fehler-falsche-version.lvx:3:15: note: Die Version 4 passt nicht zu wsArt 17 (Lotto); Lotto und Toto verlangen die Version 3.

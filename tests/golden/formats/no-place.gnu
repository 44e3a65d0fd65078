fehler-kodierung.lvx: error: Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).
fehler-kodierung.lvx: note: Zeile 4, Spalte 14: das Byte FC gehört zu keinem UTF-8-Zeichen.

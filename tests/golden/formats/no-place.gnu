fehler-kodierung.lvx: error: Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).

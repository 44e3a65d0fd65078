<stdin>:7:33: error: Die Datei enthält in der Zeile 7, Spalte 33 einen Inhalt, der nicht XML-konform ist. Ein XML-Tag wurde nicht geschlossen.
<stdin>:7:33: note: Erwartet wird </lottoTipp>, gefunden wurde </lottoTip>; der Name ist falsch geschrieben.

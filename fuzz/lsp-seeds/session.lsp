Content-Length: 140

{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{"textDocument":{"publishDiagnostics":{"relatedInformation":true}}}}}Content-Length: 52

{"jsonrpc":"2.0","method":"initialized","params":{}}Content-Length: 315

{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///t/tipps.lvx","languageId":"lvx","version":1,"text":"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n"}}}Content-Length: 228

{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":2},"contentChanges":[{"range":{"start":{"line":4,"character":34},"end":{"line":4,"character":36}},"text":"06"}]}}Content-Length: 314

{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":3},"contentChanges":[{"range":{"start":{"line":4,"character":19},"end":{"line":4,"character":19}},"text":"7,"},{"range":{"start":{"line":2,"character":0},"end":{"line":3,"character":0}},"text":""}]}}Content-Length: 284

{"jsonrpc":"2.0","method":"textDocument/didSave","params":{"textDocument":{"uri":"file:///t/tipps.lvx"},"text":"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n"}}Content-Length: 106

{"jsonrpc":"2.0","method":"textDocument/didClose","params":{"textDocument":{"uri":"file:///t/tipps.lvx"}}}Content-Length: 44

{"jsonrpc":"2.0","id":2,"method":"shutdown"}Content-Length: 33

{"jsonrpc":"2.0","method":"exit"}
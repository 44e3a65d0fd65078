messages
{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{"general":{"positionEncodings":["utf-8"]}}}}
{"jsonrpc":"2.0","method":"initialized","params":{}}
{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///t/tipps.lvx","languageId":"lvx","version":1,"text":"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n<schein><lottoTipp>02,1, 03,04,05,06</lottoTipp><lottoTipp>06,05,04,03,02,01</lottoTipp></schein>\n<!-- \u00e4 --><schein><lottoTipp>3,01,02,04,05,46</lottoTipp></schein>\n</qarn>\n"}}}
{"jsonrpc":"2.0","id":2,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///t/tipps.lvx"},"range":{"start":{"line":4,"character":20},"end":{"line":4,"character":20}},"context":{"diagnostics":[{"range":{"start":{"line":4,"character":19},"end":{"line":4,"character":36}},"source":"quorvel","message":"x","code":"one-digit-number"}]}}}
{"jsonrpc":"2.0","id":3,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///t/tipps.lvx"},"range":{"start":{"line":0,"character":0},"end":{"line":9,"character":0}},"context":{"only":["quickfix"]}}}
{"jsonrpc":"2.0","id":4,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///t/tipps.lvx"},"range":{"start":{"line":5,"character":0},"end":{"line":4,"character":3}},"context":{"only":["source"]}}}
{"jsonrpc":"2.0","id":5,"method":"shutdown"}

messages
{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{"general":{"positionEncodings":["utf-8","utf-16"]}}}}
{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":1,"text":"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<kundenNr>12x456</kundenNr>\n<wsArt>17</wsArt>\n<tnDauer>99</tnDauer>\n<joker><anzahlJokerProSchein>11</anzahlJokerProSchein></joker>\n<schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>\n<schein><lottoTipp>03,11,17,28,40,45</lottoTipp><lottoTip>01,02,03,04,05,06</lottoTip></schein>\n<schein><lottoTipp>03,11,17,28,45,40</lottoTipp>\n<schein></schein>\n<schein><lottoTipp>03,11,17,28,40,45</lottoTipp><!-- </schein> --></schein>\n</qarn>\n"}}}
{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":2},"contentChanges":[{"range":{"start":{"line":3,"character":2},"end":{"line":6,"character":0}},"text":"<schein>"}]}}
{"jsonrpc":"2.0","id":2,"method":"shutdown"}
{"jsonrpc":"2.0","method":"exit"}

messages
{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{"textDocument":{"publishDiagnostics":{"relatedInformation":true}}}}}
{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":1,"text":"﻿<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<qarn>\r\n<versionsNr>3.0</versionsNr>\r<wsArt>17</wsArt>\n<!-- 🍀 ä --><schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n"}}}
{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":2},"contentChanges":[{"range":{"start":{"line":4,"character":5},"end":{"line":4,"character":7}},"text":"😀"},{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"text":"x"}]}}
{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx","version":3},"contentChanges":[{"range":{"start":{"line":4,"character":0},"end":{"line":9,"character":9}},"text":"\r"}]}}
{"jsonrpc":"2.0","id":2,"method":"shutdown"}
{"jsonrpc":"2.0","method":"exit"}

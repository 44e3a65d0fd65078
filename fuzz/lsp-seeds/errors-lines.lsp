messages
{broken
[]

{"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"}
{"jsonrpc":"2.0","id":1,"method":"shutdown"}
{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{"textDocument":{"publishDiagnostics":{"relatedInformation":true}}}}}
{"jsonrpc":"2.0","id":2,"method":"initialize","params":{}}
{"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":{}}
{"jsonrpc":"2.0","id":4,"method":42}
{"jsonrpc":"2.0","id":1,"result":null}
{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///t/tipps.lvx"},"contentChanges":[{"range":{"start":{"line":-1}},"text":"x"}]}}
{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///t/tipps.lvx","text":"\u0000<qarn>\r"}}}
{"jsonrpc":"2.0","id":5,"method":"shutdown"}
{"jsonrpc":"2.0","id":6,"method":"shutdown"}
{"jsonrpc":"2.0","method":"exit"}

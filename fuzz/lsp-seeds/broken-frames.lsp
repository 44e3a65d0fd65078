Content-Length: 75

{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}Content-Type: x

{}Content-Length: 39

{"jsonrpc":"2.0","id":2,"method":"x/y"}Content-Length: zwei

garbage{"a":1}Content-Length: 44

{"jsonrpc":"2.0","id":3,"method":"shutdown"}Content-Length: 3
Content-Length: 4

{}
Content-Length: 40

{"jsonrpc":"2.0","method":"initialized"}Content-Length: 1073741824

{}
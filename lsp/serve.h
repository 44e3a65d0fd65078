#pragma once

#include <streambuf>

// Serves one editor over the Language Server Protocol: frames read from in,
// answered on out, until the editor says exit or its input ends. Returns the
// process's exit status: 0 when the editor asked to shut down first, else 1
// (also when the output failed, so that no answer could be given).
int serveLanguageClient(std::streambuf& in, std::streambuf& out);

// The same over standard input and output: quorvel --lsp.
int serveLanguageClientOnStandardStreams();

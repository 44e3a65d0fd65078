// quorvel --lsp in a build made without nlohmann/json, which the language
// server reads and writes its messages with: the option says what is missing
// instead of leaving the editor without an answer.
#include <cstdio>

#include "serve.h"

int serveLanguageClientOnStandardStreams()
{
    std::fputs("quorvel: --lsp fehlt in diesem Build: Er wurde ohne nlohmann/json (nlohmann-json3-dev) gebaut.\n",
               stderr);
    return 2;
}

// The start of quorvel-offline.html: the page as one file, to keep and open
// from disk. A page opened as a file may load nothing beside it, not even a
// module, so the build writes the module (quorvel.mjs), the page (page.js)
// and this start into one script of the page, and the bytes of quorvel.wasm
// into the text below, gzipped and as base64.
const wasmGzipBase64 = '@QUORVEL_WASM_GZIP_BASE64@';

function decodeBase64(text) {
    const characters = atob(text);
    const bytes = new Uint8Array(characters.length);
    for (let i = 0; i < characters.length; ++i)
        bytes[i] = characters.charCodeAt(i);
    return bytes;
}

// Async, so that bytes that cannot be decoded are said like a module that
// cannot be loaded.
async function gunzip(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

startPage((async () => loadQuorvel({ wasmBinary: await gunzip(decodeBase64(wasmGzipBase64)) }))());

// The module's own interface, appended to Emscripten's loader: one ES module
// for the page and for Node alike.
//
//     import { loadQuorvel } from './quorvel.mjs';
//     const quorvel = await loadQuorvel();
//     const result = quorvel.check(bytes, name);   // bytes: a Uint8Array
//
// A result is the native checker's --json for the same bytes: {file, ok,
// message, line, column} of the first error, for a failed check also {code,
// hint}, and for an error with a place {excerpt: {startLine, endLine,
// textBefore, errorText, textAfter}}; then {errors: [...]}, every error with
// those fields, {errorsFound}, and {checkedToEnd}; file is the name given.
// The check goes on after errors and keeps all of them, or as many as
// options.maxErrors (0: all, the default; 1: the first only), as the command
// line's --max-errors. The name rules do not apply to check(); checkName()
// judges a name on its own.
//
//     const repaired = quorvel.repair(bytes);   // null: nothing to repair
//     repaired.copy                              // the corrected bytes, as quorvel --fix writes them
//
// repair() gives the safe repairs of a file's bytes (those that cannot
// change what is played): {summary, repairs: [{begin, end, line, column,
// replacement, faults: [{code, label, begin, end}]}], copy}, byte offsets
// of the bytes given; repairFile() the same for a File, null where the name
// or the size refuses the file as a whole.

const wasmUrl = new URL('quorvel.wasm', import.meta.url);

// The loader would fetch the .wasm itself, but fetch() cannot read a file: URL
// under Node, and a server that sends another MIME type spoils the streamed
// compile in a browser: the bytes are read here and handed in.
async function wasmBytes() {
    if (wasmUrl.protocol === 'file:') {
        const { readFile } = await import('node:fs/promises');
        return readFile(wasmUrl);
    }
    const response = await fetch(wasmUrl, { credentials: 'same-origin' });
    if (!response.ok)
        throw new Error(`${wasmUrl}: ${response.status} ${response.statusText}`);
    return new Uint8Array(await response.arrayBuffer());
}

// options.wasmBinary: the bytes of quorvel.wasm, when the caller has them.
export async function loadQuorvel(options = {}) {
    const wasmBinary = options.wasmBinary ?? await wasmBytes();
    const module = await createQuorvelModule({ wasmBinary, print() {}, printErr() {} });

    // Every text the checker hands out is the caller's to free.
    const takeJson = (pointer) => {
        if (pointer === 0)
            throw new RangeError('Quorvel: out of memory');
        try {
            return JSON.parse(module.UTF8ToString(pointer));
        } finally {
            module._free(pointer);
        }
    };
    const texts = takeJson(module._quorvelTexts());

    // wholeSize: the size of the file whose first bytes these are; a file
    // above the size limit is refused unread, and one byte past the limit
    // tells the checker all it needs, its size aside.
    function checkBytes(bytes, wholeSize, name, maxErrors) {
        const input = bytes.subarray(0, texts.maxFileSize + 1);
        const data = module._malloc(Math.max(input.length, 1));
        if (data === 0)
            throw new RangeError('Quorvel: out of memory');
        try {
            module.HEAPU8.set(input, data);
            return withText(name, (label) =>
                takeJson(module._quorvelCheck(data, input.length, Math.max(wholeSize, input.length), label, maxErrors)));
        } finally {
            module._free(data);
        }
    }

    // A count of errors as the checker takes it: a whole number from 0 on.
    function errorCap(options) {
        const maxErrors = options.maxErrors ?? 0;
        if (!Number.isInteger(maxErrors) || maxErrors < 0 || maxErrors > 0xFFFFFFFF)
            throw new RangeError('Quorvel: maxErrors is a whole number from 0 on');
        return maxErrors;
    }

    function check(bytes, name = '', options = {}) {
        if (!(bytes instanceof Uint8Array))
            throw new TypeError('Quorvel: check() takes a Uint8Array');
        return checkBytes(bytes, bytes.length, name, errorCap(options));
    }

    // null when the name passes the validator's rule for names, otherwise the
    // validator's result for the name.
    function checkName(name) {
        return withText(name, (text) => takeJson(module._quorvelCheckName(text)));
    }

    // Calls use with a text handed to the checker, as a pointer to it.
    function withText(value, use) {
        const size = module.lengthBytesUTF8(String(value)) + 1;
        const text = module._malloc(size);
        if (text === 0)
            throw new RangeError('Quorvel: out of memory');
        try {
            module.stringToUTF8(String(value), text, size);
            return use(text);
        } finally {
            module._free(text);
        }
    }

    function repair(bytes) {
        if (!(bytes instanceof Uint8Array))
            throw new TypeError('Quorvel: repair() takes a Uint8Array');
        const input = bytes.subarray(0, texts.maxFileSize + 1);
        const data = module._malloc(Math.max(input.length, 1));
        // Where the checker puts the copy's address and size, 4 bytes each.
        const copyPlace = module._malloc(8);
        if (data === 0 || copyPlace === 0) {
            module._free(data);
            module._free(copyPlace);
            throw new RangeError('Quorvel: out of memory');
        }
        try {
            module.HEAPU8.set(input, data);
            const result = takeJson(module._quorvelRepair(data, input.length, copyPlace, copyPlace + 4));
            const memory = new DataView(module.HEAPU8.buffer);
            const copyAt = memory.getUint32(copyPlace, true);
            const copySize = memory.getUint32(copyPlace + 4, true);
            const copy = module.HEAPU8.slice(copyAt, copyAt + copySize);
            module._free(copyAt);
            return result.repairs.length === 0 ? null : { ...result, copy };
        } finally {
            module._free(copyPlace);
            module._free(data);
        }
    }

    async function repairFile(file) {
        if (checkName(file.name) !== null || file.size > texts.maxFileSize)
            return null;
        let bytes;
        try {
            bytes = new Uint8Array(await file.slice(0, texts.maxFileSize + 1).arrayBuffer());
        } catch {
            return null;
        }
        return repair(bytes);
    }

    // A File or Blob with a name, as a browser's file chooser or a drop gives
    // it: the name first, then the bytes up to just past the size limit. A
    // file that cannot be read gets the validator's answer for that.
    async function checkFile(file, options = {}) {
        const maxErrors = errorCap(options);
        const refusedName = checkName(file.name);
        if (refusedName !== null)
            return refusedName;
        let bytes;
        try {
            bytes = new Uint8Array(await file.slice(0, texts.maxFileSize + 1).arrayBuffer());
        } catch {
            return withText(file.name, (label) => takeJson(module._quorvelUnreadable(label)));
        }
        return checkBytes(bytes, Number.isFinite(file.size) ? file.size : bytes.length, file.name, maxErrors);
    }

    return Object.freeze({
        check,
        checkName,
        checkFile,
        repair,
        repairFile,
        progressText: texts.progress,
        maxFileSize: texts.maxFileSize,
    });
}

#include "lvx_parser.h"

#include "error_codes.h"
#include "fast_paths.h"
#include "file_name.h"
#include "hints.h"
#include "messages.h"

// The whole check: the name, the file, its first bytes, then the document.
// Failures before the document is read are stored as they are; from the
// encoding check on they are thrown and caught in checkDocument, the only
// place.
//
// A file is checked as it is read, block by block, and a correct file is
// never held whole. Only once the document fails is the file read whole, and
// those bytes are checked once more: the answer, its places, hints and
// excerpts all come from one reading then, however the file changes
// meanwhile.
const std::string& lvxParser::parse()
{
    fileBytes.clear();
    checked = {};
    if (run(true) != Run::failedInDocument)
        return outcome.message;
    // What the pass in blocks collected goes before the file is read whole.
    tagStore = std::string();
    contentStore = std::string();
    faultyTipList.clear();
    TextReader whole;
    if (!whole.open(fileName) || !whole.readAll(fileBytes, static_cast<std::uint64_t>(maxFileSize) + 1)) {
        outcome = openFailure();
        errorList.assign(1, outcome);
        return outcome.message;
    }
    return checkBytes(fileBytes, false);
}

std::string lvxParser::takeFileBytes()
{
    if (checked.data() == fileBytes.data())
        checked = {};
    return std::move(fileBytes);
}

const std::string& lvxParser::parseMemory(const char* data, std::size_t size)
{
    return checkBytes(std::string_view(data != nullptr ? data : "", size), true);
}

const std::string& lvxParser::parseBytes(const char* data, std::size_t size)
{
    return checkBytes(std::string_view(data != nullptr ? data : "", size), false);
}

const std::string& lvxParser::checkBytes(std::string_view bytes, bool nameRulesApply)
{
    checked = bytes;
    memoryInput = bytes;
    run(nameRulesApply);
    memoryInput.reset();
    return outcome.message;
}

lvxParser::Run lvxParser::run(bool nameRulesApply)
{
    reset();
    Run ended = Run::beforeDocument;
    if ((!nameRulesApply || acceptFileName()) && openInput() && checkFirstBytes())
        ended = checkDocument();
    // Closed on every way out, so that no file stays open beyond the check.
    file.close();
    // An error found before the document is read is the only one.
    if (outcome.failed() && errorList.empty()) {
        errorList.assign(1, outcome);
        found = 1;
    }
    return ended;
}

void lvxParser::reset()
{
    failures.clear();
    found = 0;
    errorList.clear();
    faultyTipList.clear();
    wentToEnd = false;
    documentChecked = false;
    pieceStart = 0;
    versionMajor = 0;
    tipsInTicket = 0;
    torwetteInTicket = false;
    elementsSeen = 0;
    ticketGoesOn = false;
    ticketFailed = false;
    outcome = Error();
    file.close();
}

bool lvxParser::acceptFileName()
{
    if (fileName.empty()) {
        outcome = refusal(lvxMessages::noFile, lvxCodes::noFileName, lvxHints::noFileName());
        return false;
    }
    fileName = lvxFileName::withoutEnclosingQuotes(std::move(fileName));
    if (!lvxFileName::hasTipFileExtension(fileName)) {
        if (fileName.empty())
            outcome = refusal(lvxMessages::fileName, lvxCodes::fileNameEmpty, lvxHints::fileNameEmpty());
        else if (fileName == ".lvx")
            outcome = refusal(lvxMessages::fileName, lvxCodes::fileNameNoStem, lvxHints::fileNameNoStem());
        else
            outcome = refusal(lvxMessages::fileName, lvxCodes::fileNameExtension,
                              lvxHints::fileNameExtension(fileName));
        return false;
    }
    return true;
}

bool lvxParser::openInput()
{
    if (memoryInput)
        file.openMemory(memoryInput->data(), memoryInput->size());
    else if (!file.open(fileName)) {
        outcome = openFailure();
        return false;
    }
    const std::optional<bool> tooLarge = file.holdsMoreThan(maxFileSize);
    if (!tooLarge) {
        outcome = unreadableFile();
        return false;
    }
    if (*tooLarge) {
        outcome = refusal(lvxMessages::limit, lvxCodes::fileTooLarge, sizeHint());
        return false;
    }
    // A file that grows while it is checked is cut off at the same limit.
    file.setLimit(static_cast<std::uint64_t>(maxFileSize));
    file.checkUtf8();
    if (fastPaths::enabled())
        file.keepCrLf();
    return true;
}

// UTF-16 and UTF-32 files, with or without a byte-order mark, begin with one of
// the bytes 00, FE or FF. A UTF-8 byte-order mark is stepped over; as bytes of
// the text it counts as columns 1 to 3 of line 1.
bool lvxParser::checkFirstBytes()
{
    const int first = file.peek();
    if (first < 0 || first == 0x00 || first == 0xFE || first == 0xFF) {
        outcome = firstBytesFailure();
        return false;
    }
    if (first == 0xEF) {
        if (file.get() != 0xEF || file.get() != 0xBB || file.get() != 0xBF) {
            outcome = firstBytesFailure();
            return false;
        }
    }
    return true;
}

// The encoding of the whole file is judged before its content, and yet the
// file is read only once: the reader judges every block as it loads it, and
// after an error in the content the rest of the file is still read, since a
// broken byte there, or a file beyond the size limit, is the answer instead.
// A byte-order mark is a well-formed character, so judging from the first
// byte on answers as judging from the byte after the mark.
lvxParser::Run lvxParser::checkDocument()
{
    bool stoppedEarly = true;
    documentChecked = true;
    try {
        if (file.utf8Broken())
            throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::invalidUtf8, std::string());
        parseHeader();
        parseBody();
        stoppedEarly = false;
    } catch (const Failure& failure) {
        // A file read in blocks is read whole before the answer is worked out.
        if (!memoryInput)
            return Run::failedInDocument;
        // A broken byte, or a file past the size limit, found on the way is
        // the only answer, as it is where the rest is read after an error.
        if (allBut(failure)) {
            failures.clear();
            faultyTipList.clear();
            found = 0;
            documentChecked = false;
        }
        keep(failure);
        // Past the end of the document nothing is left that was not checked.
        stoppedEarly = failure.code != lvxCodes::contentAfterRoot && failure.code != lvxCodes::fileEndsEarly;
    } catch (const CheckStops&) {
    }
    if (failures.empty()) {
        wentToEnd = true;
        return Run::correct;
    }
    resultsOf(stoppedEarly);
    return Run::failedInDocument;
}

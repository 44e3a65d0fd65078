#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games.h"
#include "tip_file_limits.h"
#include "text_reader.h"

class TextPlaces;

namespace lvxHints {
enum class MissingFilterCode;
}  // namespace lvxHints

// Checks one tip file against the interface description. One object checks
// one file:
//
//     lvxParser parser;
//     parser.fileName = name;
//     parser.parse();          // errorMessage() empty: the file is correct
//
// By default the check stops at the first deviation. With a cap on the
// errors it goes on and collects them, the first being that same answer:
//
//     parser.maxErrors = 0;    // no cap; 20, say, for at most 20
//     parser.parse();
//     for (const lvxParser::Error& error : parser.errors())
//         ...                  // in file order
//     parser.reachedEnd();     // false: the check stopped at an error
//
// Inside the document check a deviation is thrown as an Error and caught in
// exactly one place, parse(). A deviation with a place is thrown with the
// place as an offset into the text; its line and column are counted only
// then, so that a correct file costs no counting at all.
//
// An object holds no state shared with other objects: one object for each
// thread checks files side by side.
class lvxParser {
public:
    // The result of a check: the message shown to the user and its place
    // (line and column both 0 when the error has none); for a failed check
    // also a stable code of the cause and a German hint that says what was
    // found and what was expected. A correct file has none of them.
    struct Error {
        std::string message;
        std::uint32_t line = 0;
        std::uint32_t column = 0;
        std::string code;
        std::string hint;
        // Where the excerpt's faulty piece begins in the checked bytes, for an
        // error with a place: the byte at line and column, or the end of that
        // line where the column lies past it, or the end of the input.
        std::uint64_t offset = 0;

        Error() = default;
        explicit Error(std::string text) : message(std::move(text)) {}
        Error(std::string text, std::uint32_t errorLine, std::uint32_t errorColumn)
            : message(std::move(text)), line(errorLine), column(errorColumn) {}

        bool failed() const { return !message.empty(); }
        // Only an error with a place has an excerpt.
        bool hasPlace() const { return line != 0 && column != 0; }
    };

    // The ticket types that the header admits, by their wsArt code.
    enum TicketType : std::int32_t { lotto = 17, toto = 28, numberAndStar = 34 };

    static constexpr long maxFileSize = lvxLimits::maxFileSize;
    static constexpr unsigned maxTickets = lvxLimits::maxTickets;

    lvxParser() = default;
    lvxParser(const lvxParser&) = delete;
    lvxParser& operator=(const lvxParser&) = delete;

    // The name of the file to check: in UTF-8 on Windows, elsewhere the bytes
    // that the file functions take; one pair of enclosing double quotes is
    // removed by parse().
    std::string fileName;

    // How many errors a check keeps: with 1, the default, it ends at its
    // first error; with more, or 0 for all, it goes on after an error where
    // nothing false can follow (after a faulty ticket, the joker block, a
    // value of the header that no later check reads) and keeps the errors in
    // file order, up to this many. It counts those past the cap too.
    std::size_t maxErrors = 1;

    const std::string& parse();
    // The same check over bytes in memory, as if they were the file's bytes;
    // the name rules still apply to fileName.
    const std::string& parseMemory(const char* data, std::size_t size);
    // The check of bytes in memory that have no file name (standard input, a
    // file chosen in a browser): the name rules do not apply.
    const std::string& parseBytes(const char* data, std::size_t size);

    // The bytes that the answer comes from: those given to parseMemory or
    // parseBytes (kept alive by the caller), or the file as read whole once
    // parse() found it faulty; empty after a correct file and after an error
    // found before the document was read. The excerpts are cut from them.
    std::string_view checkedBytes() const { return checked; }
    // Hands over the file read whole by parse(), which checkedBytes() then
    // no longer shows; empty where parse() did not read it whole.
    std::string takeFileBytes();

    // The first error, or the empty result of a correct file.
    const Error& result() const { return outcome; }
    // The errors kept, in file order; the first is result().
    const std::vector<Error>& errors() const { return errorList; }
    // Hands them over, which errors() then no longer shows.
    std::vector<Error> takeErrors() { return std::move(errorList); }
    // The errors found, those past maxErrors included.
    std::size_t errorsFound() const { return found; }
    // Whether the check went on to the end of the document: false where it
    // stopped at an error that it could not go on after.
    bool reachedEnd() const { return wentToEnd; }
    // Whether the document was checked at all: false where the file was
    // refused as a whole (its name, opening, size, first bytes or encoding).
    bool checkedDocument() const { return documentChecked; }
    const std::string& errorMessage() const { return outcome.message; }
    std::uint32_t errorLine() const { return outcome.line; }
    std::uint32_t errorColumn() const { return outcome.column; }
    const std::string& errorCode() const { return outcome.code; }
    const std::string& errorHint() const { return outcome.hint; }

    // A tip whose content the check read and found faulty: its element and
    // where its content lies in checkedBytes(), from begin up to end, the
    // place after it. For a face that puts right what can be put right
    // (repair/): it knows which tips the check reached without reading the
    // document again. Kept, in file order, only when keepFaultyTips is set;
    // none where the file was refused as a whole.
    struct FaultyTip {
        std::string_view element;  // lottoTipp, emTippZahl, emTippStern, totoTipp or torwetteTipp
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };
    bool keepFaultyTips = false;
    const std::vector<FaultyTip>& faultyTips() const { return faultyTipList; }

    // The answer for a file that is there but cannot be read, as the check
    // gives it; for faces that read the bytes themselves (standard input, a
    // browser's file).
    static Error unreadableFile();

    // Composes "Die Datei enthält in der Zeile L, Spalte C <text>".
    static Error positionError(const char* text, std::uint32_t line, std::uint32_t column);

private:
    // The run (run.cpp)
    enum class Run { beforeDocument, failedInDocument, correct };
    const std::string& checkBytes(std::string_view bytes, bool nameRulesApply);
    Run run(bool nameRulesApply);
    void reset();
    bool acceptFileName();
    bool openInput();
    bool checkFirstBytes();
    Run checkDocument();

    // A deviation found inside the document. Its message is composed with a
    // place only once the line and column of offset are counted; a hint that
    // names a place of its own is completed then too.
    // A content check that failed where its content ends, or in white space
    // at its end: the text after the content, known only once it is read
    // again, may tell the cause (content_end.cpp).
    struct ContentEnd {
        std::string element;
        std::string value;             // the content as read
        std::uint64_t next = 0;        // where the text after the content begins
        bool completeWithoutBlanks = false;  // the value passes without its trailing white space
    };
    struct Failure {
        const char* text;
        const char* code;
        std::string hint;
        bool placed = false;          // the message names the place
        bool hintNamesPlace = false;  // the hint names the place
        std::uint64_t offset = 0;     // the place, in the delivered text
        std::uint32_t extraColumns = 0;
        std::optional<ContentEnd> contentEnd = std::nullopt;
        bool atCurrentTag = false;  // the current tag is the faulty one, read whole
    };
    // Thrown where the check cannot go on without saying something false,
    // after the error that led there was kept.
    struct CheckStops {};
    void resultsOf(bool stoppedEarly);
    void noteFaultyTip(std::string_view element);
    void placeFaultyTips(TextPlaces& places);
    Error errorOf(const Failure& failure, TextPlaces& places, TextPlaces& contentEnds);

    // Going on after an error (recovery.cpp)
    bool collecting() const { return memoryInput && maxErrors != 1; }
    static bool allBut(const Failure& failure);
    void keep(const Failure& failure);
    void keepForTicket(const Failure& failure);
    template <typename Check>
    void judgeValue(std::string_view element, std::string_view closingTag, const Check& check);
    bool isBrokenComment() const;
    void passCommentRest();
    std::optional<std::string_view> skipUntil(std::initializer_list<std::string_view> tags, bool currentTagFirst);
    void checkTicketOrPassItOver();
    void parseJokerOrPassItOver();
    static Error refusal(const char* text, const char* code, std::string hint);

    // What the file itself tells about a failure, read again (file_diagnosis.cpp)
    Error openFailure() const;
    std::string sizeHint();
    Error firstBytesFailure();
    std::string encodingHint() const;

    // How a failed content ends (content_end.cpp)
    template <typename Check>
    void judgeContent(std::string_view element, const Check& check);
    template <typename FailureOf>
    void judgeTicketContent(std::string_view element, const FailureOf& failureOf);
    void noteContentEnd(Failure& failure, std::string_view element, bool completeWithoutBlanks) const;
    void decideContentEnd(Failure& failure, TextPlaces& contentEnds) const;
    void reconsiderNulByte(Error& error);

    // Reader and scanner (scanner.cpp)
    bool moreInput() { return file.next() != file.limit() || fillInput(); }
    bool fillInput();
    int peekByte() { return moreInput() ? static_cast<unsigned char>(*file.next()) : -1; }
    std::uint64_t offsetHere() const { return file.offsetOf(file.next()); }
    void collectText(std::string& store, std::string_view& text, char stop);
    void finishReading();
    void skipWhitespace();
    void readTag();
    void readTagSlowly();
    bool isComment() const;
    void skipComments();
    void nextTag();
    inline void nextTag(std::string_view likely);  // scanner_inline.h
    inline void readContent();  // scanner_inline.h
    std::string_view textFromHere(bool uptoTag) const;

    // The two tag expectations differ only where a closing tag is expected
    // and an opening tag stands: requireTag calls that an unclosed tag,
    // expectTag a forgotten or misspelt element. Inline, since they run for
    // nearly every tag read and the expected name's length is known here.
    enum class OpeningInsteadOfClosing { unclosedTag, wrongElement };
    void requireTag(std::string_view expected) const
    {
        if (tagName != expected)
            failTag(expected, OpeningInsteadOfClosing::unclosedTag);
    }
    void expectTag(std::string_view expected) const
    {
        if (tagName != expected)
            failTag(expected, OpeningInsteadOfClosing::wrongElement);
    }
    bool tagIs(std::string_view name) const { return tagName == name; }
    [[noreturn]] void failTag(std::string_view expected, OpeningInsteadOfClosing opening) const;

    // Errors (errors.cpp). A deviation is thrown where it is found, as
    // "throw contentFailure(...)": built as the exception itself, with no
    // string left alive in the frames it leaves, a failure costs one plain
    // unwinding, which a file faulty in every ticket pays a thousand times.
    Failure failureAt(const char* text, std::uint64_t offset, const char* code, std::string hint,
                      std::uint32_t extraColumns = 0) const;
    Failure contentFailure(std::size_t offset, const char* code, std::string hint) const;
    Failure failureWithoutPlace(const char* text, const char* code, std::string hint) const;
    Failure failureWithoutPlace(const char* text, const char* code, std::string hint, std::uint64_t hintPlace) const;
    Failure tagFailure(std::string_view expected, OpeningInsteadOfClosing opening) const;

    // Why an unexpected tag is wrong (tag_hints.cpp)
    struct Reason {
        const char* code;
        std::string hint;
    };
    Reason explainTag(std::string_view expected, bool closingTagMessage) const;
    Reason explainHeaderOrder(std::string_view expected, std::string_view found) const;
    std::vector<std::string_view> alsoExpected(std::string_view expected) const;
    // The elements of the header and of the joker block read so far, for the
    // hints on an element out of its order: a bit for each of the header's
    // elements in their order, then the joker block's.
    enum : unsigned { jokerSeen = 1u << 6, jokerCountSeen = 1u << 7, jokerMaximumSeen = 1u << 8 };
    void sawElement(std::string_view name);
    bool saw(std::string_view name) const;

    // Prolog (prolog.cpp)
    void parseProlog();
    bool checkDeclaration() const;

    // Header (header.cpp)
    void parseHeader();
    void readVersion();
    std::uint32_t checkNumber(std::uint32_t maxValue, std::string_view element,
                              std::string_view rangeNote = {}) const;
    TicketType checkWsArt() const;
    void checkTnDauer() const;
    void checkFilter() const;
    lvxHints::MissingFilterCode whereCodeIsMissing(std::size_t start) const;
    // After a wrong value: the check goes on past the element when it is
    // whole, or the block that holds it ends with that error.
    enum class ValueError { checkGoesOn, endsTheBlock };
    void readNumberElement(std::string_view closingTag, std::uint32_t maxValue, ValueError onError);

    // Joker block (joker.cpp)
    void parseJoker();

    // Body and dispatch (body.cpp)
    void parseBody();
    int checkTicket();
    inline bool nextTip(std::string_view tipTag, int tipsSoFar);  // scanner_inline.h

    // Number lists and lotto (lotto.cpp)
    using NumberList = lvxGames::NumberListShape;
    std::optional<Failure> numberListFailure(const NumberList& list) const;
    Failure whereDigitExpected(const NumberList& list, std::size_t offset, std::uint32_t complete) const;
    Failure firstDigitTooLarge(const NumberList& list, std::size_t p) const;
    Failure whereSecondDigitExpected(const NumberList& list, std::size_t p, std::uint32_t i) const;
    Failure whereCommaExpected(const NumberList& list, std::size_t p, std::uint32_t i) const;
    Failure afterLastNumber(const NumberList& list, std::size_t length) const;
    template <std::uint32_t count>
    void readNumberList(const NumberList& list);
    int checkLottoTicket();

    // Toto and torwette (toto.cpp)
    int checkTotoTicket();
    std::optional<Failure> totoTextFailure() const;
    void checkTorwetteTipp();
    std::optional<Failure> torwetteTextFailure() const;

    // Number-and-star (star_ticket.cpp)
    int checkStarTicket(std::uint32_t maxStar);

    // The current tag's text and the last content: views of the reader's
    // window where they lie whole in it, else of the stores below. Valid until
    // the next read, and used only before it.
    std::string_view tagName;
    std::string_view content;
    std::string tagStore;
    std::string contentStore;
    // Where the current tag begins (its '<'), or after readContent where the
    // content begins: the place from which nearly every error is reported.
    std::uint64_t pieceStart = 0;
    std::uint32_t versionMajor = 0;
    Error outcome;
    TextReader file;
    TicketType wsArt = lotto;
    // For the hints on a tag where </schein> belongs: what the ticket held.
    int tipsInTicket = 0;
    bool torwetteInTicket = false;
    unsigned elementsSeen = 0;
    std::optional<std::string_view> memoryInput;  // set only while bytes in memory are checked
    std::string fileBytes;   // the file read whole, once parse() found it faulty
    std::string_view checked;
    std::vector<Failure> failures;  // kept, up to maxErrors
    bool ticketGoesOn = false;      // a faulty tip's content is kept, and the ticket read on
    bool ticketFailed = false;      // the ticket being read has its error
    std::size_t found = 0;
    std::vector<Error> errorList;
    std::vector<FaultyTip> faultyTipList;  // offsets of the delivered text until resultsOf places them
    bool wentToEnd = false;
    bool documentChecked = false;
};

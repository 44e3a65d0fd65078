// The excerpt around an error, cut from the checked bytes: what stands before
// the faulty piece, the piece itself, what follows, and the line numbers for
// the gutter; as the window shows it (CR LF line ends, the end-of-file marker,
// "..." after a cut piece) and as the excerpt holds it for every face.
#include <gtest/gtest.h>

#include <algorithm>

#include "error_excerpt.h"
#include "excerpt.h"
#include "readable_excerpt.h"
#include "test_files.h"

namespace {

struct Expected {
    std::string before;
    std::string faulty;
    std::string after;
    std::uint32_t startLine;
    std::uint32_t endLine;
};

struct Case {
    const char* reason;
    std::string file;
    std::uint32_t line;
    std::uint32_t column;
    Expected expected;
};

// "<t1>\n<t2>\n..." up to <tN>: one tag per line, so every line is easy to name.
std::string tagLines(int count)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "<t" + std::to_string(n) + ">\n";
    return text;
}

ErrorExcerpt buildFor(const std::string& bytes, std::uint32_t line, std::uint32_t column)
{
    return ErrorExcerpt(cutExcerpt(bytes, placeOfLineAndColumn(bytes, line, column)));
}

// The excerpt at the place the check reports, from the bytes it checked.
ErrorExcerpt buildAtCheckedPlace(const std::string& bytes, std::uint32_t line, std::uint32_t column)
{
    lvxParser parser;
    parser.parseBytes(bytes.data(), bytes.size());
    const lvxParser::Error& result = parser.result();
    EXPECT_EQ(line, result.line);
    EXPECT_EQ(column, result.column);
    return ErrorExcerpt(cutExcerpt(parser.checkedBytes(), {result.offset, result.line}));
}

void expectPieces(const ErrorExcerpt& excerpt, const Expected& expected)
{
    EXPECT_EQ(excerpt.textBefore, expected.before);
    EXPECT_EQ(excerpt.errorText, expected.faulty);
    EXPECT_EQ(excerpt.textAfter, expected.after);
    EXPECT_EQ(excerpt.startLine, expected.startLine);
    EXPECT_EQ(excerpt.endLine, expected.endLine);
}

const Case cases[] = {
    {"error at line 1, column 1: nothing before it; the tag ends its line, so the text after "
     "starts with a bare LF",
     "<qarn>\n<x>\n", 1, 1, {"", "<qarn>", "\n<x>\r\n", 1, 3}},
    {"error at line 2: line 1 with CR LF, then the start of line 2",
     "<a>\n<b>x</b>\n<c>\n", 2, 4, {"<a>\r\n<b>", "x", "</b>\r\n<c>\r\n", 1, 4}},
    {"error at line 10: three lines of context on each side, the last one cut before its LF",
     tagLines(14), 10, 1, {"<t7>\r\n<t8>\r\n<t9>\r\n", "<t10>", "\n<t11>\r\n<t12>\r\n<t13>\r", 7, 14}},
    {"a byte-order mark is blanked in the text before",
     "\xEF\xBB\xBF<qarn>x\n", 1, 10, {"   <qarn>", "x\r\n", "", 1, 2}},
    {"inside content the piece runs up to the next '<'",
     "<a>\n<b>12,34</b>\n", 2, 4, {"<a>\r\n<b>", "12,34", "</b>\r\n", 1, 3}},
    {"a tag not closed within three lines is cut with CR and \"...\" on the fourth",
     "<a>\n<b\nc\nd\ne\nf\n", 2, 1, {"<a>\r\n", "<b\r\nc\r\nd\r...", "", 1, 6}},
    {"an error just past the last byte shows the end-of-file marker",
     "<a>\n<b>", 2, 4, {"<a>\r\n<b>", "\xB7", "", 1, 3}},
    {"a column beyond the end of its line: the piece begins at the line's end, its LF",
     "<a>\n<b>\n<c>\n", 1, 10, {"<a>", "\n", "<b>\r\n<c>\r\n", 1, 4}},
    {"the piece that begins at the line's end runs on up to the next '<'",
     "<a>x\n  y\n<b>\n", 1, 9, {"<a>x", "\n  y\r\n", "<b>\r\n", 1, 4}},
    {"a column beyond the end of a CR LF line: the same pieces as with LF",
     "<a>\r\n<b>\r\n<c>\r\n", 1, 10, {"<a>", "\n", "<b>\r\n<c>\r\n", 1, 4}},
    {"a column beyond the end of the last line, which has no LF: the marker on that line",
     "<a>\n<b>", 2, 9, {"<a>\r\n<b>", "\xB7", "", 1, 3}},
    {"a line that the file does not have reads to the end: the marker after the last line",
     "<a>\n<b>\n<c>\n", 9, 1, {"<a>\r\n<b>\r\n<c>\r\n", "\xB7", "", 1, 5}},
    {"a file that ends right after the error line: the text after ends in that LF",
     "<a>\n<b>x</b>\n", 2, 4, {"<a>\r\n<b>", "x", "</b>\r\n", 1, 3}},
    {"CR LF line ends give the same pieces as LF",
     "<a>\r\n<b>x</b>\r\n<c>\r\n", 2, 4, {"<a>\r\n<b>", "x", "</b>\r\n<c>\r\n", 1, 4}},
    {"a byte 0x1A ends the input", "<a>\n<b>\x1A<c>\n", 2, 1, {"<a>\r\n", "<b>", "", 1, 3}},
    {"a lone CR is a byte of the line, kept as it is", "<a>\r<b>", 1, 5, {"<a>\r", "<b>", "", 1, 2}},
    {"the piece takes its first byte even when that is a '>'", "<a>>\n", 1, 4, {"<a>", ">\r\n", "", 1, 2}},
};

TEST(ErrorExcerpt, CutsThePiecesAroundTheError)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        expectPieces(buildFor(c.file, c.line, c.column), c.expected);
    }
}

// What the excerpt of tagLines shows for an error at the start of line n:
// three lines before, the tag, three lines after.
Expected aroundTagLine(std::uint32_t n)
{
    const auto tag = [](std::uint32_t k) { return "<t" + std::to_string(k) + ">"; };
    return {tag(n - 3) + "\r\n" + tag(n - 2) + "\r\n" + tag(n - 1) + "\r\n", tag(n),
            "\n" + tag(n + 1) + "\r\n" + tag(n + 2) + "\r\n" + tag(n + 3) + "\r", n - 3, n + 4};
}

// Lines far into a large file, with LF and with CR LF line ends.
TEST(ErrorExcerpt, LinesFarIntoALargeFile)
{
    const int count = 17000;
    const std::string lf = tagLines(count);
    const std::string pairs = lvxtest::crlf(lf);
    for (const std::uint32_t n : {4u, 8331u, 15798u, 16997u}) {
        SCOPED_TRACE("line " + std::to_string(n));
        expectPieces(buildFor(lf, n, 1), aroundTagLine(n));
        expectPieces(buildFor(pairs, n, 1), aroundTagLine(n));
    }
}

// The same for an error past the end of line n: the piece is the LF that ends it.
Expected pastTheEndOfTagLine(std::uint32_t n)
{
    Expected expected = aroundTagLine(n);
    expected.before += expected.faulty;
    expected.faulty = "\n";
    expected.after.erase(0, 1);
    return expected;
}

TEST(ErrorExcerpt, LargeFilesWithFewOrNoLineEnds)
{
    const std::string longLine(100000, 'x');
    const Case large[] = {
        {"fewer than four line ends before the error: the text before starts at line 1",
         "<a>" + longLine + "\n<b>\n<c>\n", 3, 1, {"<a>" + longLine + "\r\n<b>\r\n", "<c>", "\n", 1, 4}},
        {"a column beyond the end of its line in a large file: the lines around that line",
         tagLines(17000), 10, 100, pastTheEndOfTagLine(10)},
        {"the same in a line beyond the first block", tagLines(17000), 16000, 100, pastTheEndOfTagLine(16000)},
        {"the same with CR LF line ends", lvxtest::crlf(tagLines(17000)), 16000, 100,
         pastTheEndOfTagLine(16000)},
        {"a line of two blocks before the error line", longLine + "\n" + tagLines(5), 4, 1,
         {longLine + "\r\n<t1>\r\n<t2>\r\n", "<t3>", "\n<t4>\r\n<t5>\r\n", 1, 7}},
        {"a mark before a large file is blanked", "\xEF\xBB\xBF" + tagLines(17000), 16000, 1,
         aroundTagLine(16000)},
    };
    for (const Case& c : large) {
        SCOPED_TRACE(c.reason);
        expectPieces(buildFor(c.file, c.line, c.column), c.expected);
    }
}

// The excerpt begins where the check reports the error, counted over the same
// bytes; a byte-order mark and CR LF line ends included.
TEST(ErrorExcerpt, StartsAtThePlaceTheCheckReports)
{
    const std::string doc =
        "\xEF\xBB\xBF<qarn>\r\n<versionsNr>3</versionsNr>\r\n<wsArt>17</wsArt>\r\n<schein>\r\n"
        "\t<lottoTipp>01,02,03,04,05,46</lottoTipp>\r\n</schein>\r\n</qarn>\r\n";
    const ErrorExcerpt excerpt = buildAtCheckedPlace(doc, 5, 28);
    EXPECT_EQ(excerpt.errorText, "46");
    EXPECT_EQ(excerpt.startLine, 2u);
    EXPECT_EQ(excerpt.endLine, 8u);
}

// Checks can report a column past the end of its line, counted on from the
// start of a text or a tag that runs over a line break. The excerpt shows
// that line with the piece beginning at its end, and the place stays as the
// check reported it.
TEST(ErrorExcerpt, ShowsTheReportedLineWhenItsColumnLiesPastItsEnd)
{
    const struct {
        const char* reason;
        std::string doc;
        std::uint32_t line;
        std::uint32_t column;
        Expected expected;
    } rows[] = {
        {"a toto text cut short before a line break",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n  <versionsNr>3.0</versionsNr>\n"
         "  <wsArt>28</wsArt>\n  <schein>\n<totoTipp>1,2,\n</totoTipp>\n  </schein>\n</qarn>\n",
         6, 16,
         {"  <versionsNr>3.0</versionsNr>\r\n  <wsArt>28</wsArt>\r\n  <schein>\r\n<totoTipp>1,2,", "\n",
          "</totoTipp>\r\n  </schein>\r\n</qarn>\r", 3, 10}},
        {"a declaration split over two lines",
         "<?xml version='1.0'\nencodin='UTF-8'?>\n<qarn>\n</qarn>\n", 1, 21,
         {"<?xml version='1.0'", "\nencodin='UTF-8'?>", "\n<qarn>\r\n</qarn>\r", 1, 5}},
        {"the same over CR LF",
         "<?xml version='1.0'\r\nencodin='UTF-8'?>\r\n<qarn>\r\n</qarn>\r\n", 1, 21,
         {"<?xml version='1.0'", "\nencodin='UTF-8'?>", "\n<qarn>\r\n</qarn>\r", 1, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        expectPieces(buildAtCheckedPlace(row.doc, row.line, row.column), row.expected);
    }
}

// The excerpt itself, before any face shows it: its lines end in LF as the
// reader delivers them, and its piece is a range of its text.
TEST(Excerpt, HoldsTheLinesAsDeliveredAndThePieceAsARange)
{
    const struct {
        const char* reason;
        std::string file;
        std::uint32_t line;
        std::uint32_t column;
        std::string text;
        std::string piece;
        bool cut;
    } rows[] = {
        {"CR LF line ends become LF", "<a>\r\n<b>x</b>\r\n<c>\r\n", 2, 4, "<a>\n<b>x</b>\n<c>\n", "x", false},
        {"a lone CR stays", "<a>\r<b>", 1, 5, "<a>\r<b>", "<b>", false},
        {"the last line shown keeps its LF", tagLines(9), 2, 1, "<t1>\n<t2>\n<t3>\n<t4>\n<t5>\n", "<t2>", false},
        {"a piece over more than three lines ends at its third", "<a>\n<b\nc\nd\ne\n", 2, 1, "<a>\n<b\nc\nd",
         "<b\nc\nd", true},
        {"at the end of the input the piece is empty", "<a>\n<b>", 2, 4, "<a>\n<b>", "", false},
        {"a place inside a character: the piece begins at its byte", "<a>\xC3\xA4x</a>", 1, 5,
         "<a>\xC3\xA4x</a>", "\xA4x", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const Excerpt excerpt = cutExcerpt(row.file, placeOfLineAndColumn(row.file, row.line, row.column));
        EXPECT_EQ(row.text, excerpt.text);
        EXPECT_EQ(row.piece, excerpt.text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart));
        EXPECT_EQ(row.cut, excerpt.pieceCut);
    }
}

// Where the piece ends in the checked bytes, for a face that marks it in the
// file itself: the whole piece as stored, CR LF pairs and all, also where the
// text shows it cut to a window.
TEST(Excerpt, KnowsWhereItsPieceEndsInTheCheckedBytes)
{
    const struct {
        const char* reason;
        std::string file;
        std::uint32_t line;
        std::uint32_t column;
        std::size_t window;
        std::string stored;  // the checked bytes from the place to the piece's end
    } rows[] = {
        {"a piece within a line", "<a>\n<b>x</b>\n", 2, 4, 0, "x"},
        {"a tag ends after its '>'", "<a>\n<bc>\n", 2, 1, 0, "<bc>"},
        {"CR LF pairs stay as stored", "<a\r\nb\r\nc>\r\n", 1, 1, 0, "<a\r\nb\r\nc>"},
        {"a piece over more than three lines ends at its third", "<a>\n<b\nc\nd\ne\n", 2, 1, 0, "<b\nc\nd"},
        {"at the end of the input the piece is empty", "<a>\n<b>", 2, 4, 0, ""},
        {"a piece cut to a window of 4 bytes is whole here", "<abcdefghij>xyz\n", 1, 1, 4, "<abcdefghij>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const ExcerptPlace place = placeOfLineAndColumn(row.file, row.line, row.column);
        const Excerpt excerpt = cutExcerpts(row.file, {place}, row.window).front();
        ASSERT_LE(place.offset, excerpt.pieceEndOffset);
        EXPECT_EQ(row.stored, row.file.substr(place.offset, excerpt.pieceEndOffset - place.offset));
    }
}

// Many places cut in one pass give what each gives alone, also on one long
// line, where each excerpt reaches back to the line's start.
TEST(Excerpt, ManyPlacesInOnePassAsEachAlone)
{
    for (const std::string& file : {tagLines(40), lvxtest::crlf(tagLines(40)), lvxtest::repeat("<a>x</a>", 40)}) {
        std::vector<ExcerptPlace> places;
        for (std::uint32_t column = 1; column < 200; column += 17)
            for (std::uint32_t line = 1; line <= 40; line += 7)
                places.push_back(placeOfLineAndColumn(file, line, column));
        std::sort(places.begin(), places.end(),
                  [](const ExcerptPlace& a, const ExcerptPlace& b) { return a.offset < b.offset; });
        const std::vector<Excerpt> together = cutExcerpts(file, places);
        ASSERT_EQ(places.size(), together.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Excerpt alone = cutExcerpt(file, places[i]);
            EXPECT_EQ(alone.text, together[i].text);
            EXPECT_EQ(alone.pieceStart, together[i].pieceStart);
            EXPECT_EQ(alone.startLine, together[i].startLine);
        }
    }
}

// The excerpt as a reader's text: UTF-8 with LF line ends, a mark where the
// piece at the end of the input would stand, "..." under a cut piece.
TEST(ReadableExcerpt, ShowsThePiecesForAReader)
{
    const struct {
        const char* reason;
        std::string file;
        std::uint32_t line;
        std::uint32_t column;
        ReadableExcerpt expected;
    } rows[] = {
        {"LF line ends, no CR added", "<a>\r\n<b>x</b>\r\n", 2, 4, {"<a>\n<b>", "x", "</b>\n"}},
        {"the end of the input", "<a>\n<b>", 2, 4, {"<a>\n<b>", endOfInputMark, ""}},
        {"a cut piece", "<b\nc\nd\ne\nf\n", 1, 1, {"", "<b\nc\nd\n...", ""}},
        {"an over-long form as U+FFFD", "<a>\xC0\x80</a>", 1, 4, {"<a>", "\xEF\xBF\xBD\xEF\xBF\xBD", "</a>"}},
        {"a place inside a character: the piece begins with the whole character", "<a>\xC3\xA4x</a>", 1, 5,
         {"<a>", "\xC3\xA4x", "</a>"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const ReadableExcerpt shown =
            readableExcerpt(cutExcerpt(row.file, placeOfLineAndColumn(row.file, row.line, row.column)));
        EXPECT_EQ(row.expected.before, shown.before);
        EXPECT_EQ(row.expected.piece, shown.piece);
        EXPECT_EQ(row.expected.after, shown.after);
    }
}

}  // namespace

// A window changes nothing where every line shown fits in it: each place, and
// places at every tag of the file in one pass, as with whole lines.
TEST(Excerpt, AWindowChangesNothingWhereTheLinesFit)
{
    const std::string files[] = {
        tagLines(12), lvxtest::crlf(tagLines(12)), "<a>\r<b>x</b>\r\n<c>", "\xEF\xBB\xBF<a>\n<b\nc\nd\ne\n<f>",
        "<a>\xC3\xA4x</a>\n<b>",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::vector<ExcerptPlace> tags;
        for (std::uint32_t line = 1; line <= 14; ++line) {
            for (std::uint32_t column = 1; column <= 12; ++column) {
                const ExcerptPlace place = placeOfLineAndColumn(file, line, column);
                const Excerpt whole = cutExcerpt(file, place);
                const Excerpt windowed = cutExcerpts(file, {place}, 64).front();
                EXPECT_EQ(whole.text, windowed.text) << line << ":" << column;
                EXPECT_EQ(whole.pieceStart, windowed.pieceStart) << line << ":" << column;
                EXPECT_EQ(whole.pieceEnd, windowed.pieceEnd) << line << ":" << column;
                EXPECT_EQ(whole.startLine, windowed.startLine) << line << ":" << column;
                EXPECT_EQ(whole.endLine, windowed.endLine) << line << ":" << column;
                EXPECT_EQ(whole.pieceCut, windowed.pieceCut) << line << ":" << column;
                if (place.offset < file.size() && file[place.offset] == '<' &&
                    (tags.empty() || tags.back().offset != place.offset))
                    tags.push_back(place);
            }
        }
        const std::vector<Excerpt> together = cutExcerpts(file, tags, 64);
        for (std::size_t i = 0; i < tags.size(); ++i)
            EXPECT_EQ(cutExcerpt(file, tags[i]).text, together[i].text);
    }
}

// Long lines are cut to the columns around the place, the same on every
// line; the rest of the piece's line to the window after the piece; a long
// piece to its first bytes. Each cut is marked "…". (A window of 4 bytes.)
TEST(Excerpt, AWindowCutsLongLinesAroundThePlace)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    const struct {
        const char* reason;
        std::string file;
        std::uint32_t line;
        std::uint32_t column;
        std::string text;  // "~" for "…"
        std::string piece;
        std::uint32_t startLine;
        std::uint32_t endLine;
    } rows[] = {
        {"every line cut to the same columns", "aaaaaaaaaa\n0123456789<x>0123456789\nbbbbbbbbbbbbbbbbbbbb\n", 2, 11,
         "~aaaa\n~6789<x>0123~\n~bbbbbbbb~\n", "<x>", 1, 4},
        {"a short line before the window's columns shows only the mark", "abc\n0123456789<x>\n", 2, 11,
         "~\n~6789<x>\n", "<x>", 1, 3},
        {"near the line's start nothing is cut before", "ab\n01<x>0123456789\n", 2, 3, "ab\n01<x>0123~\n", "<x>", 1, 3},
        {"a piece longer than the window keeps its first bytes", "<abcdefghij>xyz\n", 1, 1, "<abc~xyz\n", "<abc~",
         1, 2},
        {"a cut inside a character moves to its start", "\xC3\xA4\xC3\xA4\xC3\xA4<x>\xC3\xA4\xC3\xA4\xC3\xA4\n", 1, 7,
         "~\xC3\xA4\xC3\xA4<x>\xC3\xA4\xC3\xA4~\n", "<x>", 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const Excerpt excerpt = cutExcerpts(row.file, {placeOfLineAndColumn(row.file, row.line, row.column)}, 4).front();
        std::string text = excerpt.text;
        for (std::size_t at; (at = text.find(ellipsis)) != std::string::npos;)
            text.replace(at, ellipsis.size(), "~");
        EXPECT_EQ(row.text, text);
        std::string piece = excerpt.text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart);
        for (std::size_t at; (at = piece.find(ellipsis)) != std::string::npos;)
            piece.replace(at, ellipsis.size(), "~");
        EXPECT_EQ(row.piece, piece);
        EXPECT_EQ(row.startLine, excerpt.startLine);
        EXPECT_EQ(row.endLine, excerpt.endLine);
    }
}

// A file on one line of 4 MiB with a thousand places: each excerpt holds a
// window, not the line, so all of them together stay near the file's size.
TEST(Excerpt, AThousandPlacesOnOneLongLineCostAWindowEach)
{
    const std::string file = lvxtest::repeat("<schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>", 74000);
    std::vector<ExcerptPlace> places;
    for (std::size_t k = 0; k < 1000; ++k)
        places.push_back({k * 4000 * 57 / 55 + 19, 1});
    const std::vector<Excerpt> excerpts = cutExcerpts(file, places, 4096);
    std::size_t total = 0;
    for (const Excerpt& excerpt : excerpts) {
        EXPECT_LE(excerpt.text.size(), 2 * 4096 + 100);
        total += excerpt.text.size();
    }
    EXPECT_LT(total, 10u * 1000 * 1000);
    EXPECT_EQ(excerpts[500].text.substr(excerpts[500].pieceStart, 1), file.substr(places[500].offset, 1));
}

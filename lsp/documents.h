#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "positions.h"

// The documents the editor has open, by their URI, each with the text the
// editor holds: the editor sends it whole when it opens a document, and
// then each change.
struct OpenDocument {
    std::string text;
    std::int64_t version = 0;
};

// One change as the editor sends it: the text that replaces a range, or,
// without a range, the whole text.
struct TextChange {
    std::optional<Range> range;
    std::string text;
};

class DocumentStore {
public:
    explicit DocumentStore(PositionEncoding encoding = PositionEncoding::utf16) : encoding(encoding) {}

    void setEncoding(PositionEncoding agreed) { encoding = agreed; }

    void open(const std::string& uri, std::string text, std::int64_t version);
    // Applies the changes in their order, each to the text the one before
    // left; false for a document that is not open.
    bool change(const std::string& uri, const std::vector<TextChange>& changes, std::int64_t version);
    // Replaces the text whole; false for a document that is not open.
    bool replace(const std::string& uri, std::string text);
    void close(const std::string& uri);

    // The open document, or nullptr; valid until the next change of the store.
    const OpenDocument* find(const std::string& uri) const;

private:
    std::map<std::string, OpenDocument> documents;
    PositionEncoding encoding;
};

// Applies one change to a text, its range read in the given encoding. A
// range whose end lies before its start is empty at its start.
void applyChange(std::string& text, const TextChange& change, PositionEncoding encoding);

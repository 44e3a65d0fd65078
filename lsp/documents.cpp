/*
 * Holds each open document's text under its URI and applies the editor's edits to it. change runs
 * applyChange on each edit in turn, with the store's encoding, and find returns a pointer into the
 * map.
 */
#include "documents.h"

#include <algorithm>

void applyChange(std::string& text, const TextChange& change, PositionEncoding encoding)
{
    if (!change.range) {
        text = change.text;
        return;
    }
    const Range& range = *change.range;
    const std::size_t start = offsetOf(text, range.start, encoding);
    // max makes a reversed range empty at its start: a start at offset 10 and an end at 4 insert
    // the text at 10 and remove nothing.
    const std::size_t end = std::max(start, offsetOf(text, range.end, encoding, range.start, start));
    text.replace(start, end - start, change.text);
}

void DocumentStore::open(const std::string& uri, std::string text, std::int64_t version)
{
    // Opening a URI that is already open replaces its text and version.
    documents[uri] = OpenDocument{std::move(text), version};
}

bool DocumentStore::change(const std::string& uri, const std::vector<TextChange>& changes, std::int64_t version)
{
    const auto it = documents.find(uri);
    if (it == documents.end())
        return false;
    for (const TextChange& change : changes)
        applyChange(it->second.text, change, encoding);
    // The version is set even when the list of changes is empty.
    it->second.version = version;
    return true;
}

bool DocumentStore::replace(const std::string& uri, std::string text)
{
    const auto it = documents.find(uri);
    if (it == documents.end())
        return false;
    it->second.text = std::move(text);
    return true;
}

void DocumentStore::close(const std::string& uri)
{
    documents.erase(uri);
}

const OpenDocument* DocumentStore::find(const std::string& uri) const
{
    const auto it = documents.find(uri);
    return it == documents.end() ? nullptr : &it->second;
}

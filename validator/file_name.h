#pragma once

#include <string>
#include <string_view>

// The rules for the name of a tip file, shared by the check, the excerpt and
// the faces that take a name from elsewhere (a browser's file chooser).
namespace lvxFileName {

// A name may come enclosed in one pair of double quotes, as Windows passes a
// path that holds blanks. Only that one pair goes: a name that is a single
// double quote becomes empty, and a quote at one end only stays. For names in
// UTF-8 and, in the Windows program's title, in UTF-16.
template <typename Name>
Name withoutEnclosingQuotes(Name name)
{
    if (!name.empty() && name.front() == '"' && name.back() == '"') {
        name.pop_back();
        if (!name.empty())
            name.erase(0, 1);
    }
    return name;
}

// At least one byte before ".lvx", written exactly so: upper case is refused.
inline bool hasTipFileExtension(std::string_view name)
{
    constexpr std::string_view extension = ".lvx";
    return name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension;
}

}  // namespace lvxFileName

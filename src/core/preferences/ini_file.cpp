/*
 * Keeps the entries of an INI file in memory and merges changes into the file's text. Write and
 * Delete alter the memory at once and record a change; nothing reaches the disk before Save. Save
 * reads the file afresh, has Rewriter apply the changes, writes the result if needed and parses it
 * back into memory. It therefore also loads the file, even when no change is recorded.
 */
#include "core/preferences/ini_file.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/utilities/string_extensions.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

using StringExtensions::Trim;

// Holds views into the text that was read, which must outlive the line.
struct Line {
    std::string_view Text;
    // The section that the line counts for: none above the first header and in the block of a repeated one.
    std::optional<std::string_view> Section;
    bool IsHeader = false;
    std::string_view Name;  // Empty unless the line is an entry.
    std::string_view Value;
};

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // Takes "\r\n" as one break, or each such line would be followed by an empty one. The min
    // covers a last line without a break.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
    return line;
}

std::vector<Line> ReadLines(std::string_view text) {
    std::vector<Line> lines;
    std::set<std::string_view> seenSections;
    std::optional<std::string_view> section;
    while (!text.empty()) {
        Line line{.Text = Trim(TakeLine(text))};
        // At least three characters, so "[]" is no header. This test comes before the one for "=",
        // so "[a=b]" is a header.
        if (line.Text.size() >= 3 && line.Text.starts_with('[') && line.Text.ends_with(']')) {
            line.IsHeader = true;
            section = line.Text.substr(1, line.Text.size() - 2);
            if (!seenSections.insert(*section).second) section.reset();
        } else if (const size_t equals = line.Text.find('='); equals != std::string_view::npos) {
            line.Name = Trim(line.Text.substr(0, equals));
            line.Value = Trim(line.Text.substr(equals + 1));
        }
        line.Section = section;
        lines.push_back(line);
    }
    return lines;
}

// Applies changes to a file's text and leaves every other line in its place.
class Rewriter {
public:
    explicit Rewriter(std::vector<IniFile::Change> changes) : pending(std::move(changes)) {}

    std::string Rewrite(std::string_view text) && {
        std::optional<std::string_view> section;
        for (const Line& line : ReadLines(text)) {
            // Closes the old section before the new header is copied, so that its added entries
            // land above that header.
            if (line.IsHeader) EndSection(std::exchange(section, line.Section));
            Copy(line);
        }
        EndSection(section);

        // Deletions that are left name nothing that remains to be removed, and would otherwise
        // open an empty section below.
        std::erase_if(pending, [](const IniFile::Change& change) { return !change.Value; });
        while (!pending.empty()) {
            // A copy, because TakeEntries erases the change that holds the name. It erases all
            // changes of the section, which also ends the loop.
            const std::string newSection = pending.front().Section;
            output += "\n[" + newSection + "]\n" + TakeEntries(newSection);
        }
        return std::move(output);
    }

private:
    static std::string EntryLine(const std::string& name, const std::string& value) {
        return name + "=" + value + "\n";
    }

    void Copy(const Line& line) {
        // Headers and blank lines have an empty name, which no recorded change has, so they are
        // copied.
        const auto change = std::ranges::find_if(pending, [&](const IniFile::Change& candidate) {
            return candidate.Section == line.Section && candidate.Name == line.Name;
        });
        if (change == pending.end()) {
            output.append(line.Text).push_back('\n');
        } else if (const std::optional<std::string>& value = change->Value) {
            output += EntryLine(change->Name, *value);
            pending.erase(change);
        }
        // A deletion stays pending, or a repeat of the entry further down would take its place.
    }

    void EndSection(std::optional<std::string_view> section) {
        const std::string entries = section ? TakeEntries(*section) : "";
        if (entries.empty()) return;
        // Drops the blank lines at the section's end, so that new entries follow directly on its
        // last line, and one blank line is put back after them.
        output.erase(output.find_last_not_of('\n') + 1);
        output += "\n" + entries + "\n";
    }

    std::string TakeEntries(std::string_view section) {
        std::string entries;
        for (const IniFile::Change& change : pending) {
            if (change.Section == section && change.Value) entries += EntryLine(change.Name, *change.Value);
        }
        std::erase_if(pending, [&](const IniFile::Change& change) { return change.Section == section; });
        return entries;
    }

    std::vector<IniFile::Change> pending;
    std::string output;
};

// A text that begins like a byte order mark would be read back in another encoding, unless a real mark goes first.
std::string AsFileContent(std::string text) {
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    for (const std::string_view mark : {std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF"), Utf8Mark}) {
        if (text.starts_with(mark)) return std::string(Utf8Mark) + text;
    }
    return text;
}

bool CanHold(std::string_view section, std::string_view name) {
    // Refuses what would not read back the same. A name "[x" with the value "1]" would make the
    // line "[x=1]", which is a header, and a "=" in the name would split it early.
    return !section.empty() && section.find_first_of("\r\n") == std::string_view::npos && !name.empty() &&
           name == Trim(name) && !name.starts_with('[') && name.find_first_of("\r\n=") == std::string_view::npos;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path(std::move(path)) {}

std::optional<std::string> IniFile::Read(const std::string& section, const std::string& name) const {
    const auto entries = sections.find(section);
    if (entries == sections.end()) return std::nullopt;
    const auto entry = entries->second.find(name);
    if (entry == entries->second.end()) return std::nullopt;
    return entry->second;
}

void IniFile::Write(const std::string& section, const std::string& name, std::string_view value) {
    if (!CanHold(section, name)) throw std::invalid_argument("Not a valid INI entry name: " + section + "." + name);
    std::string line(Trim(value));
    // An entry is one line, so a break within the value becomes a space. Memory gets the same
    // cleaned value as the file.
    std::ranges::replace_if(line, [](char character) { return character == '\r' || character == '\n'; }, ' ');
    sections[section][name] = line;
    Record({section, name, std::move(line)});
}

void IniFile::Delete(const std::string& section, const std::string& name) {
    if (sections[section].erase(name) > 0) Record({section, name, std::nullopt});
}

void IniFile::Save() {
    const bool exists = std::filesystem::exists(path);
    std::string text = exists ? StringExtensions::DecodeText(ReadFile(path)) : "";
    if (!exists || !changes.empty()) {
        // Rewriter works on a copy of the changes, which are cleared only after the write. If the
        // write throws, they are still there for the next Save.
        std::string rewritten = Rewriter(changes).Rewrite(text);
        // Values that the file holds already cost no rewrite, for which the file system may wait on the disk.
        // Owner-only, because the preferences hold an access token.
        if (!exists || rewritten != text) WriteFileAtomically(path, AsFileContent(rewritten), FileAccess::OwnerOnly);
        text = std::move(rewritten);
        changes.clear();
    }
    Parse(text);
}

// Keeps one change per entry, the latest. With both x=1 and x=2 recorded, the first would take the
// entry's line and the second would be added below, where Parse ignores it.
void IniFile::Record(Change change) {
    const auto earlier = std::ranges::find_if(
        changes, [&](const Change& other) { return other.Section == change.Section && other.Name == change.Name; });
    if (earlier == changes.end()) {
        changes.push_back(std::move(change));
    } else {
        *earlier = std::move(change);
    }
}

void IniFile::Parse(std::string_view text) {
    sections.clear();
    for (const Line& line : ReadLines(text)) {
        // emplace keeps the first of repeated entries, which is also the one that Rewriter
        // replaces.
        if (line.Section && !line.Name.empty()) sections[std::string(*line.Section)].emplace(line.Name, line.Value);
    }
}

}  // namespace corvane

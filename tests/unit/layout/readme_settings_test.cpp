// The README's table of settings tells the user what the settings' own table holds: every key once,
// its default and the setup dialog's range, and no key the program does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "support/file_bytes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using settings::kSettingFields;
using settings::SettingField;

// How the README writes a setting's default and the dialog's range.
std::string DefaultText(const SettingField& field) {
  return std::to_string(field.default_value);
}

// A flag shows no step; a number is spelt from its limits and increment, so 0, 99 and 1 give "0 to
// 99, step 1". The README's cell is compared with this text as a whole string, so spacing and
// punctuation count too.
std::string RangeText(const SettingField& field) {
  if (field.flag) return "0 or 1";
  return std::to_string(field.range.MinValue) + " to " + std::to_string(field.range.MaxValue) +
         ", step " + std::to_string(field.range.Increment);
}

// Strips spaces but not tabs or carriage returns. For " 200 " the first kept character is at 1 and
// the last at 3, so three characters are copied.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // An empty cell and one of spaces alone both end here; going on would call substr with npos,
  // which throws.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table row "| a | b | c |", trimmed.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  // Dropping the leading bar keeps an empty cell from coming first, so the key is cells[0]. The
  // closing bar adds no cell, because getline finds nothing after it. The row must not be empty,
  // or substr(1) throws; the caller passes lines that start with a bar.
  std::istringstream stream(row.substr(1));
  while (std::getline(stream, cell, '|')) cells.push_back(Trimmed(cell));
  return cells;
}

// What the "## Settings" section's table gets wrong against kSettingFields, one line each.
std::vector<std::string> SettingsTableProblems(const std::string& readme) {
  std::vector<std::string> problems;
  struct Row {
    std::string default_text, range_text;
  };
  // Holds the README's rows until a field claims them. Being ordered by key, it reports the
  // leftovers in a stable order.
  std::map<std::string, Row> rows;
  std::istringstream lines(readme);
  std::string line;
  bool in_section = false, found_section = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("## ")) {
      // The whole line must match, so another second-level heading ends the section. A "### "
      // heading does not start with "## " and leaves the section open.
      in_section = line == "## Settings";
      found_section = found_section || in_section;
      continue;
    }
    // A key row's first cell is the key in backticks; the header and its rule have none.
    if (!in_section || !line.starts_with("| `")) continue;
    const std::vector<std::string> cells = Cells(line);
    // Key, default, range and description make four. Checking the count first keeps the reads of
    // cells[0] to cells[2] below within bounds; the description's text is not compared.
    if (cells.size() < 4) {
      problems.push_back("a row without four cells: " + line);
      continue;
    }
    // The cell starts with a backtick, so the search for the closing one begins at 1. For `lag` it
    // is found at 4, and the count of 3 gives the bare key.
    const std::string key = cells[0].substr(1, cells[0].find('`', 1) - 1);
    // emplace leaves the first row in place when the key repeats, so the second is reported as a
    // duplicate but its default and range are not compared.
    if (!rows.emplace(key, Row{cells[1], cells[2]}).second) {
      problems.push_back("a key twice: " + key);
    }
  }
  if (!found_section) problems.push_back("no \"## Settings\" section");
  for (const SettingField& field : kSettingFields) {
    const std::string key(field.key);
    const auto row = rows.find(key);
    if (row == rows.end()) {
      problems.push_back("no row for " + key);
      continue;
    }
    if (row->second.default_text != DefaultText(field)) {
      problems.push_back(key + ": default " + row->second.default_text + ", the program's " +
                         DefaultText(field));
    }
    if (row->second.range_text != RangeText(field)) {
      problems.push_back(key + ": range \"" + row->second.range_text + "\", the dialog's \"" +
                         RangeText(field) + "\"");
    }
    // Erased after both comparisons, since erasing invalidates the iterator they read through.
    // Whatever is still in the map after the loop belongs to no field.
    rows.erase(row);
  }
  for (const auto& [key, row] : rows) problems.push_back("a key the program does not have: " + key);
  return problems;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

TEST(ReadmeSettings, TheTableMatchesTheSettingsOwnTable) {
  const std::string readme =
      test_support::ReadFileBytes(fs::path(VELMORA_SOURCE_DIR) / "README.md");
  // Stops here on an empty text, which would otherwise bury the cause under a "no row for" line
  // for each key.
  ASSERT_FALSE(readme.empty()) << "README.md not read";
  const std::vector<std::string> problems = SettingsTableProblems(readme);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// A README table written from kSettingFields, with one row changed by `change` (key, cells).
std::string WrittenTable(
    const std::function<std::string(const SettingField&, std::string)>& change = {}) {
  std::string text =
      "# Velmora\n\n## Settings\n\n| Key | Default | Range in the dialog | What |\n"
      "|---|---|---|---|\n";
  for (const SettingField& field : kSettingFields) {
    std::string row = "| `" + std::string(field.key) + "` | " + DefaultText(field) + " | " +
                      RangeText(field) + " | what it does |\n";
    // The change receives the finished row with its newline and returns what to write instead: an
    // empty string drops the row, and two lines add one. An empty function tests false, so the row
    // goes in as it is.
    text += change ? change(field, row) : row;
  }
  // The row for `other` sits under a later heading. If the reader ran past the end of the section,
  // it would be reported as an unknown key and the unchanged table would fail.
  return text + "\n## Build and test\n\n| `other` | 1 | 0 or 1 | a table of another section |\n";
}

TEST(ReadmeSettings, EachWayTheTableCanBeWrongIsFound) {
  // Builds a change that replaces the row of one key and passes the others through. The key is
  // held as a view, so it must outlive the returned function; the string literals below do.
  auto on = [](std::string_view key, std::string replacement) {
    return [key, replacement](const SettingField& field, std::string row) {
      return field.key == key ? replacement : row;
    };
  };
  // The expected messages spell out real values from kSettingFields, such as 200 for delay and a
  // step of 10 for amplitude. Changing one of those fields means changing its case here as well.
  const struct {
    const char* name;
    std::string readme;
    std::string problem;
  } cases[] = {
      {"a default differs",
       WrittenTable(on("delay", "| `delay` | 300 | 10 to 9999, step 10 | x |\n")),
       "delay: default 300, the program's 200"},
      {"a flag's default differs",
       WrittenTable(on("pictures", "| `pictures` | 0 | 0 or 1 | x |\n")),
       "pictures: default 0, the program's 1"},
      {"a range's end differs", WrittenTable(on("lag", "| `lag` | 80 | 0 to 100, step 1 | x |\n")),
       "lag: range \"0 to 100, step 1\", the dialog's \"0 to 99, step 1\""},
      {"a step differs",
       WrittenTable(on("amplitude", "| `amplitude` | 50 | 0 to 500, step 1 | x |\n")),
       "amplitude: range \"0 to 500, step 1\", the dialog's \"0 to 500, step 10\""},
      {"a row is missing", WrittenTable(on("bg_move", "")), "no row for bg_move"},
      {"a row is extra",
       WrittenTable(on("auto", "| `auto` | 1 | 0 or 1 | x |\n| `speed` | 1 | 0 or 1 | x |\n")),
       "a key the program does not have: speed"},
      {"a row is there twice",
       WrittenTable(on("fps", "| `fps` | 0 | 0 or 1 | x |\n| `fps` | 0 | 0 or 1 | x |\n")),
       "a key twice: fps"},
      {"no section", "# Velmora\n", "no \"## Settings\" section"},
  };
  // The unchanged table has to pass first, so that a problem found below comes from the changed
  // row and not from the way the table is written.
  ASSERT_TRUE(SettingsTableProblems(WrittenTable()).empty())
      << Joined(SettingsTableProblems(WrittenTable()));
  for (const auto& c : cases) {
    const std::vector<std::string> problems = SettingsTableProblems(c.readme);
    // Looks for the one expected message among all of them, because a change can cause several:
    // with no section, each key is also reported as having no row.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << c.name << ":\n"
        << Joined(problems);
  }
}

}  // namespace
}  // namespace velmora

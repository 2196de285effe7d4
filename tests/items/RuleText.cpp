/*
 * Turns support rules written as text into the nine-entry strings that tests compare with the
 * library's evaluator, without calling that evaluator. ParseList is the core: it breaks a code
 * list into inclusive spans, which serve both the result cells and the analysis column of a row.
 * ExpectedEntries picks the row for an analysis code, asks its cells about the result code and
 * then derives the remaining entries. The probe functions use the same spans to choose codes at
 * and next to each boundary. Nothing is cached, so each call parses the text again.
 */
#include "RuleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace corvane_test {
namespace {

// The two named lists, as the rule tables define them.
const char* const kC1Text = "16, 25, 27, 29, 31–34, 37–40, 45, 46, 65, 73–83";
const char* const kC2Text = "15, 23, 25, 27, 29–32, 35–38, 43, 44, 63, 65–71";

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Blank text has to leave here, since substr with npos as its start would throw.
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Replaces the en dash (UTF-8) by a hyphen.
std::string Dashes(std::string text) {
    const std::string enDash = "\xE2\x80\x93";
    for (size_t at = text.find(enDash); at != std::string::npos; at = text.find(enDash)) {
        text.replace(at, enDash.size(), "-");
    }
    return text;
}

bool ParseInt(const std::string& text, int& out) {
    // strtol reads empty text as 0 with nothing left over, so it would otherwise pass as code 0.
    if (text.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int>(value);
    return true;
}

void ParseList(const std::string& list, std::vector<std::pair<int, int>>& spans) {
    size_t start = 0;
    // The bound is inclusive so that an empty list or a trailing comma still yields one empty
    // item, which is then reported as unreadable.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (item == "C1" || item == "C2") {
            // The named lists contain en dashes, so they need the same replacement. They hold no
            // names themselves, so the recursion ends after one level.
            ParseList(Dashes(item == "C1" ? kC1Text : kC2Text), spans);
            continue;
        }
        // The search skips the first character, where a hyphen is a minus sign: "-3" is one code,
        // "12-24" is the span 12 to 24.
        const size_t dash = item.find('-', 1);
        int lo = 0;
        int hi = 0;
        const bool ok = dash == std::string::npos
                            ? ParseInt(item, lo) && ParseInt(item, hi)
                            : ParseInt(Trim(item.substr(0, dash)), lo) &&
                                  ParseInt(Trim(item.substr(dash + 1)), hi) && lo <= hi;
        // The failure is not fatal: a bad item adds no span, and the rest of the list is still
        // read.
        if (!ok) {
            ADD_FAILURE() << "unreadable code list item '" << item << "' in '" << list << "'";
            continue;
        }
        spans.emplace_back(lo, hi);
    }
}

// Analysis codes of a row: "3" or "4, 5, 6, 7, 8".
std::vector<std::pair<int, int>> RowAnalysis(const TextRow& row) {
    std::vector<std::pair<int, int>> spans;
    ParseList(Dashes(row.analysis), spans);
    return spans;
}

// The first matching row wins. The pointer refers into the caller's rules, so these must outlive
// it.
const TextRow* FindRow(const TextRuleSet& rules, int analysisCode) {
    for (const TextRow& row : rules.rows) {
        for (const auto& span : RowAnalysis(row)) {
            if (span.first <= analysisCode && analysisCode <= span.second) return &row;
        }
    }
    return nullptr;
}

void AddWithNeighbours(std::set<int>& probes, int code) {
    probes.insert(code);
    // At the limits of int the outer neighbour does not exist, and computing it would overflow.
    if (code > INT_MIN) probes.insert(code - 1);
    if (code < INT_MAX) probes.insert(code + 1);
}

}  // namespace

CellCodes CellCodes::Parse(const std::string& rawText) {
    CellCodes cell;
    const std::string text = Dashes(Trim(rawText));
    if (text == "all") {
        cell.m_allBut = true;
    } else if (text == "none") {
        cell.m_allBut = false;
    } else if (text.compare(0, 8, "all but ") == 0) {
        cell.m_allBut = true;
        ParseList(text.substr(8), cell.m_spans);
    } else if (text.compare(0, 5, "only ") == 0) {
        ParseList(text.substr(5), cell.m_spans);
    } else {
        // The cell then stays without spans and behaves like "none".
        ADD_FAILURE() << "unreadable cell '" << rawText << "'";
    }
    return cell;
}

bool CellCodes::Contains(int code) const {
    bool listed = false;
    for (const auto& span : m_spans) {
        if (span.first <= code && code <= span.second) listed = true;
    }
    // For "all but 1, 2" code 2 is listed and gives false, while code 3 gives true. With no spans,
    // "all" accepts every code and "none" rejects every code.
    return m_allBut ? !listed : listed;
}

std::string ExpectedEntries(const TextRuleSet& rules, int analysisCode, int resultCode,
                            int representation) {
    bool entries[9] = {false, false, false, false, false, false, false, false, false};
    // Empty rules skip the derived entries too, so even entry 7 stays off under representations 5
    // and 8.
    if (!rules.empty) {
        const TextRow* row = FindRow(rules, analysisCode);
        if (row != nullptr) {
            entries[0] = CellCodes::Parse(row->entry0).Contains(resultCode);
            entries[1] = CellCodes::Parse(row->entries12).Contains(resultCode);
            entries[3] = CellCodes::Parse(row->entry3).Contains(resultCode);
            entries[4] = CellCodes::Parse(row->entries45).Contains(resultCode);
        } else {
            entries[3] = rules.clippingWithoutRow;
        }
        // The derived entries need the cells read first. If the row grants only entries 0 to 2,
        // representation 8 with kAlways gives "012...678".
        entries[2] = entries[1];
        entries[5] = entries[4];
        entries[6] = entries[0] && representation >= 6 && representation <= 8;
        entries[7] = representation == 5 || representation == 8;
        switch (rules.colorMapping) {
            case ExpectedColorMapping::kAlways:
                entries[8] = true;
                break;
            case ExpectedColorMapping::kAsEntry0:
                entries[8] = entries[0];
                break;
            case ExpectedColorMapping::kNever:
                entries[8] = false;
                break;
        }
    }
    return EntriesText(entries);
}

std::string EntriesText(const bool (&entries)[9]) {
    std::string text(9, '.');
    for (int i = 0; i < 9; ++i) {
        if (entries[i]) text[i] = static_cast<char>('0' + i);
    }
    return text;
}

std::vector<int> AnalysisProbes(const TextRuleSet& rules) {
    std::set<int> probes = {INT_MIN, -1000, -1, 10, 1000, INT_MAX};
    for (int code = 0; code <= 9; ++code) probes.insert(code);
    for (const TextRow& row : rules.rows) {
        for (const auto& span : RowAnalysis(row)) {
            AddWithNeighbours(probes, span.first);
            AddWithNeighbours(probes, span.second);
        }
    }
    return std::vector<int>(probes.begin(), probes.end());
}

std::vector<int> ResultProbes(const TextRuleSet& rules) {
    std::set<int> probes = {INT_MIN, -1000, -2, -1, 0, 1, 1000, 100000, INT_MAX};
    for (const TextRow& row : rules.rows) {
        for (const std::string* cell : {&row.entry0, &row.entries12, &row.entry3, &row.entries45}) {
            const CellCodes codes = CellCodes::Parse(*cell);
            for (const auto& span : codes.Spans()) {
                AddWithNeighbours(probes, span.first);
                AddWithNeighbours(probes, span.second);
                // The midpoint probes the inside of a span: 73 to 83 adds 78.
                probes.insert(span.first + (span.second - span.first) / 2);
            }
        }
    }
    return std::vector<int>(probes.begin(), probes.end());
}

}  // namespace corvane_test

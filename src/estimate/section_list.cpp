#include "estimate/section_list.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::int64_t kReservedMemory = 32768;
constexpr std::int64_t kBytesPerSection = 92;
constexpr std::int64_t kFewestSections = 2;
constexpr std::int64_t kMostSections = 499;
constexpr std::string_view kFigurePicture = "### ### ##0";
constexpr std::size_t kFigureWidth = 11;
// A bar follows this much of its list line; a jump compares as much.
constexpr std::size_t kLabelWidth = 24;
// The largest value's bar is about this long (more when the scale rounds down).
constexpr std::int64_t kBarSteps = 53;

struct SectionValues {
  Money quote;
  Money material;
  Money labour;
};

struct Scan {
  std::vector<std::string> lines;
  std::vector<SectionValues> values;
  std::vector<std::size_t> headings;
  SectionValues largest;
  bool cut = false;
};

bool IsSectionHeading(const EstimateItem& item) {
  return item.description[0] == ' ' && item.description[1] != ' ';
}

// A figure too wide for its column shows N/A, never its first digits.
std::string FittedFigure(const std::string& text) {
  if (text.size() > kFigureWidth) return std::string(kFigureWidth - 3, ' ') + "N/A";
  return std::string(kFigureWidth - text.size(), ' ') + text;
}

std::string Figure(Money value) {
  return FittedFigure(FormatPicture(value, kFigurePicture));
}

// A single by what its 7 significant digits stand for.
std::string Figure(float value) {
  return FittedFigure(FormatPicture(value, kFigurePicture));
}

// To the nearest whole number, ties to even.
std::int64_t WholeOf(Money value) {
  const std::int64_t whole = value.Count() / Money::kScale;
  const std::int64_t twiceRest = value.Count() % Money::kScale * 2;  // sign of the value
  const bool odd = whole % 2 != 0;
  if (twiceRest > Money::kScale || (twiceRest == Money::kScale && odd)) return whole + 1;
  if (twiceRest < -Money::kScale || (twiceRest == -Money::kScale && odd)) return whole - 1;
  return whole;
}

// The section whose heading is items[heading]: its line and values; returns the index of
// the line that ends it. No sign tests and no rounding.
std::size_t AddSection(std::span<const EstimateItem> items, std::size_t heading, Money profitFactor,
                       Scan& scan) {
  Money material;
  Money labour;
  float hours = 0;
  std::size_t j = heading + 1;
  for (; j < items.size() && items[j].description[0] != ' '; ++j) {
    material += Money::FromProduct(items[j].quantity, items[j].unitCost);
    labour += Money::FromProduct(items[j].totalHours, items[j].hourlyRate);
    hours += items[j].totalHours;
  }
  Money quote = material + labour;
  if (profitFactor > Money()) quote = quote * profitFactor;
  scan.lines.push_back(items[heading].description.str() + Figure(hours) + Figure(labour) +
                       Figure(material) + Figure(quote));
  scan.values.push_back({quote, material, labour});
  scan.headings.push_back(heading);
  SectionValues& largest = scan.largest;
  largest = {std::max(largest.quote, quote), std::max(largest.material, material),
             std::max(largest.labour, labour)};
  return j;
}

Scan ScanSections(std::span<const EstimateItem> items, Money profitFactor, int maxSections) {
  Scan scan;
  std::size_t k = 0;
  while (k < items.size()) {
    if (!IsSectionHeading(items[k])) {
      ++k;
      continue;
    }
    // A heading right after a section's last item starts the next section.
    k = AddSection(items, k, profitFactor, scan);
    if (scan.lines.size() > static_cast<std::size_t>(maxSections)) {
      scan.cut = true;
      break;
    }
  }
  return scan;
}

// The view that shows a list of `kind`.
ViewMode SectionView(SectionListKind kind) {
  switch (kind) {
    case SectionListKind::kSectionsByValue:
      break;
    case SectionListKind::kSectionTotals:
      return ViewMode::kSectionTotalsGraph;
    case SectionListKind::kSectionMaterials:
      return ViewMode::kSectionMaterialsGraph;
    case SectionListKind::kSectionLabour:
      return ViewMode::kSectionLabourGraph;
  }
  return ViewMode::kSectionValueView;
}

Money GraphedValue(const SectionValues& values, SectionListKind kind) {
  if (kind == SectionListKind::kSectionTotals) return values.quote;
  return kind == SectionListKind::kSectionMaterials ? values.material : values.labour;
}

void DrawBars(Scan& scan, SectionListKind kind, char separatorChar) {
  const std::int64_t scale =
      std::max<std::int64_t>(WholeOf(GraphedValue(scan.largest, kind)) / kBarSteps, 1);
  for (std::size_t i = 0; i < scan.lines.size(); ++i) {
    const std::int64_t length = WholeOf(GraphedValue(scan.values[i], kind)) / scale + 1;
    // A value negative enough to have no bar keeps an empty one; the list goes on.
    std::string& line = scan.lines[i];
    line.resize(kLabelWidth);
    line.append(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)), separatorChar);
  }
}

}  // namespace

int MaxSections(std::int64_t freeMemory) {
  return static_cast<int>(std::clamp((freeMemory - kReservedMemory) / kBytesPerSection,
                                     kFewestSections, kMostSections));
}

SectionList BuildSectionList(SectionListKind kind, std::span<const EstimateItem> items,
                             Money profitFactor, char separatorChar, std::int64_t freeMemory) {
  Scan scan = ScanSections(items, profitFactor, MaxSections(freeMemory));
  SectionList list;
  if (scan.lines.empty()) {
    list.noHeadings = true;
    return list;
  }
  if (kind != SectionListKind::kSectionsByValue) DrawBars(scan, kind, separatorChar);
  list.lines = std::move(scan.lines);
  list.viewMode = SectionView(kind);
  list.cutForMemory = scan.cut;
  return list;
}

std::vector<SectionQuote> SectionQuotes(std::span<const EstimateItem> items, Money profitFactor) {
  const Scan scan = ScanSections(items, profitFactor, std::numeric_limits<int>::max());
  std::vector<SectionQuote> quotes;
  for (std::size_t i = 0; i < scan.values.size(); ++i)
    quotes.push_back({static_cast<int>(scan.headings[i]), scan.values[i].quote});
  return quotes;
}

int SectionLineItem(std::span<const EstimateItem> items, std::string_view listLine) {
  const std::string_view label = listLine.substr(0, kLabelWidth);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].description.view().substr(0, kLabelWidth) == label) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace korva

// The sample estimate delivered in data/: a single-storey rear extension to a house, priced
// as a small builder would have priced it in the late 1990s. make_samples writes it, and the
// data test holds the delivered file to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "estimate/estimate_doc.h"
#include "estimate/estimate_formats.h"

namespace korva::samples {

// make_samples joins this name to the directory it is given and writes the bytes from
// HouseExtensionBytes there.
inline constexpr std::string_view kHouseExtensionFile = "HOUSEEXT.EST";

// One line as typed: a heading begins with a space, a blank line is two spaces. Hours are the
// labour of the whole item, at the hourly rate beside them.
struct SampleLine {
  // Table rows fill these fields by position. Five of them are float, so swapping two would still
  // compile and quietly move the figures. A row may stop early: the defaults then give empty text
  // or 0 for the rest, which is how a heading needs only its description.
  std::string_view description = {};
  float quantity = 0;
  std::string_view units = {};
  // Price of one unit without labour. Skip hire is 4 at 85.00, so 340.00; taking out the back door
  // has 0 here and costs only its 3 hours at 8.50, so 25.50.
  float unitCost = 0;
  // Not to be multiplied by quantity: the 22 m2 of facing brick carry 33 hours at 10.00, so 330.00
  // of labour in all, or 1.5 hours per m2.
  float totalHours = 0;
  float hourlyRate = 0;
  // Entered on its own and not worked out from the other fields: the French doors are 1 at 620.00
  // but have 615.00 here. Rows that leave it out hold 0.
  float actualCost = 0;
};

// Job reference, description, client, remarks, date, created by.
inline constexpr std::array<std::string_view, 6> kHouseExtensionJob = {
    "KV/98/0147",
    "Single-storey rear extension 4.2 x 3.6 m, kitchen/diner",
    "Mr & Mrs D. Whitfield, 27 Larch Grove, Kettering",
    "Prices held 60 days. Planning and Building Regs fees extra",
    "14 April 1998",
    "J. Hollins",
};
// A percentage as a whole figure, 15 and not 0.15; HouseExtensionJob copies it unscaled into
// profitPercent.
inline constexpr float kHouseExtensionProfit = 15;
inline constexpr float kHouseExtensionTax = 17.5f;
inline constexpr int kHouseExtensionMen = 3;

// Only the description is set, so every number is 0. It also begins with a space, so code that
// tells the row kinds apart must look for the two spaces before it takes a leading space as a
// heading.
inline constexpr SampleLine kGap{"  "};

// Row order is the order of the items in the estimate. Each section is a heading, its priced rows
// and two gaps, the last section included. Headings and gaps are rows like the others and count as
// items, so adding or removing one changes the item count as well as the text. After any change
// here the delivered sample has to be written again with make_samples to stay equal to the table.
inline constexpr SampleLine kHouseExtensionLines[] = {
    {" Preliminaries"},
    {"Set up site, protect paths", 1, "item", 45.00f, 6, 7.50f, 52.00f},
    {"Skip hire 6 cu yd", 4, "nr", 85.00f, 0, 0, 340.00f},
    {"Scaffold hire, 4 weeks", 1, "item", 240.00f, 0, 0, 240.00f},
    {"Temporary screen to kitchen", 1, "item", 35.00f, 4, 8.50f},
    {"Site toilet hire", 6, "week", 18.00f},
    {"Final clean, remove debris", 1, "item", 10.00f, 8, 7.50f},
    kGap,
    kGap,
    {" Demolition and alterations"},
    {"Take out existing back door", 1, "nr", 0, 3, 8.50f},
    {"Break out patio slabs", 16, "m2", 0, 8, 7.50f},
    {"Props and needles hire", 1, "item", 35.00f},
    {"Form opening in rear wall", 1, "item", 0, 16, 9.50f},
    {"Steel beam over opening", 1, "nr", 68.00f, 3, 9.50f},
    {"Make good reveals", 2, "nr", 6.00f, 4, 9.50f},
    {"Cart away rubble", 3, "m3", 12.00f, 3, 7.50f},
    kGap,
    kGap,
    {" Groundworks and foundations"},
    {"Strip topsoil 150 mm", 18, "m2", 0, 6, 7.50f},
    {"Mini digger with driver", 2, "day", 135.00f, 0, 0, 270.00f},
    {"Excavate trench 600 wide", 7.2f, "m3", 0, 6, 7.50f},
    {"Hand trim trench bottoms", 11.4f, "m", 0, 4, 7.50f},
    {"Concrete foundations C20", 2.4f, "m3", 52.00f, 6, 7.50f},
    {"Trench blocks below DPC", 9.2f, "m2", 14.50f, 12, 9.50f},
    {"Backfill and compact", 3.5f, "m3", 0, 5, 7.50f},
    {"Remove surplus spoil", 4, "m3", 14.00f, 2, 7.50f},
    kGap,
    kGap,
    {" Drainage"},
    {"Excavate drain trench", 8, "m", 0, 8, 7.50f},
    {"110 mm uPVC pipe and bends", 8, "m", 6.40f, 4, 9.50f},
    {"Pea shingle bed and surround", 1.2f, "tonne", 18.00f, 2, 7.50f},
    {"Inspection chamber 450 mm", 1, "nr", 95.00f, 4, 9.50f},
    {"Connect to existing manhole", 1, "item", 15.00f, 4, 9.50f},
    {"Rainwater soakaway", 1, "nr", 40.00f, 8, 7.50f},
    {"Test drains", 1, "item", 0, 1.5f, 9.50f},
    kGap,
    kGap,
    {" Ground floor slab"},
    {"Hardcore 150 mm, compacted", 2.3f, "m3", 16.00f, 5, 7.50f},
    {"Sand blinding 25 mm", 15, "m2", 0.60f, 1.5f, 7.50f},
    {"DPM 1200 gauge polythene", 17, "m2", 0.55f, 1, 7.50f},
    {"Floor insulation 50 mm", 15, "m2", 6.20f, 2, 9.50f},
    {"Concrete slab 100 mm C20", 1.6f, "m3", 52.00f, 5, 7.50f},
    {"Sand/cement screed 65 mm", 13.5f, "m2", 3.10f, 8, 9.50f},
    kGap,
    kGap,
    {" Brickwork and blockwork"},
    {"Facing brick outer leaf", 22, "m2", 21.50f, 33, 10.00f},
    {"Aerated block inner leaf", 22, "m2", 7.80f, 14, 10.00f},
    {"Cavity batts 50 mm", 22, "m2", 3.40f, 3, 10.00f},
    {"Wall ties and DPC", 1, "item", 28.00f, 1, 10.00f},
    {"Wall starter kits", 2, "nr", 14.00f, 4, 10.00f},
    {"Steel lintels to openings", 2, "nr", 46.00f, 2, 10.00f},
    {"Close cavities at reveals", 9.6f, "m", 1.20f, 3, 10.00f},
    {"Cavity tray and weep vents", 4.2f, "m", 9.50f, 2, 10.00f},
    kGap,
    kGap,
    {" Roof structure"},
    {"Wall plate 100 x 50 mm", 4.2f, "m", 1.60f, 1.5f, 9.50f},
    {"Ledger and joist hangers", 1, "item", 22.00f, 3, 9.50f},
    {"Rafters 150 x 50 mm", 48, "m", 1.85f, 10, 9.50f},
    {"Roof insulation 100 mm", 16, "m2", 3.90f, 3, 9.50f},
    {"Fascia and soffit boards", 12, "m", 4.20f, 6, 9.50f},
    {"Lead flashing code 4", 5, "m", 9.80f, 4, 11.00f},
    kGap,
    kGap,
    {" Roof coverings"},
    {"Breather felt and battens", 18.5f, "m2", 2.80f, 4, 9.50f},
    {"Interlocking concrete tiles", 18.5f, "m2", 9.60f, 10, 9.50f},
    {"Dry verge system", 8, "m", 6.50f, 3, 9.50f},
    {"Roof window 780 x 980 mm", 2, "nr", 185.00f, 8, 9.50f},
    {"uPVC gutter and downpipe", 1, "item", 48.00f, 3, 9.50f},
    kGap,
    kGap,
    {" Windows and doors"},
    {"uPVC French doors 1.8 m", 1, "nr", 620.00f, 5, 10.00f, 615.00f},
    {"uPVC window 1200 x 1050", 1, "nr", 265.00f, 3, 10.00f, 265.00f},
    {"Window board, MDF", 1.4f, "m", 3.80f, 1, 10.00f},
    {"Mastic pointing to frames", 14, "m", 0.90f, 2, 9.50f},
    kGap,
    kGap,
    {" Wall and ceiling finishes"},
    {"Plasterboard to ceiling", 15, "m2", 2.20f, 5, 10.00f},
    {"Skim coat to ceiling", 15, "m2", 0.90f, 5, 10.00f},
    {"Browning and skim to walls", 24, "m2", 2.40f, 14, 10.00f},
    {"Angle beads", 12, "m", 0.65f, 1.5f, 10.00f},
    {"Make good to existing walls", 1, "item", 12.00f, 4, 10.00f},
    kGap,
    kGap,
    {" Joinery"},
    {"Softwood skirting 19 x 100", 12, "m", 1.95f, 4, 9.50f},
    {"Architrave to opening", 6, "m", 1.20f, 2, 9.50f},
    {"Coving 100 mm", 12, "m", 1.10f, 3, 9.50f},
    kGap,
    kGap,
    {" Electrical services"},
    {"Extend ring main, sockets", 4, "nr", 9.50f, 6, 12.50f},
    {"Ceiling light points", 3, "nr", 8.00f, 4.5f, 12.50f},
    {"Two-way switching", 1, "item", 12.00f, 2, 12.50f},
    {"Fused spur to extractor", 1, "nr", 11.00f, 1.5f, 12.50f},
    {"Outside light with PIR", 1, "nr", 24.00f, 2, 12.50f},
    {"Test and certificate", 1, "item", 0, 2, 12.50f},
    kGap,
    kGap,
    {" Plumbing and heating services"},
    {"Drain down and refill system", 1, "item", 6.00f, 2, 12.00f},
    {"15 mm copper pipework", 10, "m", 1.80f, 4, 12.00f},
    {"Radiator 1200 x 600 double", 1, "nr", 78.00f, 3, 12.00f},
    {"Thermostatic radiator valve", 1, "nr", 14.50f, 0.5f, 12.00f},
    {"Extend sink waste 40 mm", 4, "m", 2.10f, 2, 12.00f},
    kGap,
    kGap,
    {" Decorations"},
    {"Mist coat + 2 coats to walls", 24, "m2", 0.95f, 8, 9.00f},
    {"Emulsion to ceiling", 15, "m2", 0.85f, 4, 9.00f},
    {"Gloss to skirting, architrave", 18, "m", 0.40f, 3, 9.00f},
    {"Stain fascias and soffits", 12, "m", 0.70f, 3, 9.00f},
    kGap,
    kGap,
    {" PC Sums (client's choice)"},
    {"Kitchen units, supply only", 1, "item", 1450.00f},
    {"Worktops and upstands", 1, "item", 320.00f},
    {"Floor tiles, supply only", 15, "m2", 18.00f},
    {"Light fittings", 3, "nr", 25.00f},
    kGap,
    kGap,
    {" Provisional sums"},
    {"Unforeseen ground conditions", 1, "item", 250.00f},
    {"Deepen footings if required", 1, "item", 150.00f, 12, 7.50f},
    {"Reinstate garden and paths", 1, "item", 100.00f},
    {"Contingencies", 1, "item", 300.00f},
    kGap,
    kGap,
};

// Turns each table row into one item, in table order and with nothing skipped, so the vector is as
// long as the count that HouseExtensionJob stores.
inline std::vector<EstimateItem> HouseExtensionItems() {
  std::vector<EstimateItem> items;
  for (const SampleLine& line : kHouseExtensionLines) {
    // Made anew for each row, so no value carries over from the row before. A field added to
    // SampleLine reaches the file only if it is also copied below.
    EstimateItem item;
    item.description = line.description;
    item.quantity = line.quantity;
    item.units = line.units;
    item.unitCost = line.unitCost;
    item.totalHours = line.totalHours;
    item.hourlyRate = line.hourlyRate;
    item.actualCost = line.actualCost;
    items.push_back(item);
  }
  return items;
}

// Builds the job record that goes with HouseExtensionItems. Both read the same table, so the two
// agree without a count kept by hand.
inline JobDetails HouseExtensionJob() {
  JobDetails job;
  // Texts are matched by index alone, so kHouseExtensionJob must keep the order of jobTexts. The
  // loop runs to the size of jobTexts, and operator[] does not check its index, so the constant
  // array must have at least as many entries.
  for (std::size_t i = 0; i < job.jobTexts.size(); ++i) job.jobTexts[i] = kHouseExtensionJob[i];
  // Taken from the table itself and counts headings and gaps too. The cast is explicit because the
  // size is a std::size_t; the table must stay within 32767 rows to fit.
  job.estimateItemCount = static_cast<std::int16_t>(std::size(kHouseExtensionLines));
  job.numberOfMen = kHouseExtensionMen;
  job.taxRate = kHouseExtensionTax;
  job.profitPercent = kHouseExtensionProfit;
  return job;
}

// The file's bytes, in the current format and without a password.
inline std::string HouseExtensionBytes() {
  // The job and the items are built afresh from the constants on each call, so the count in the
  // first argument matches the length of the second.
  return SerializeEstimate(HouseExtensionJob(), HouseExtensionItems(), "");
}

}  // namespace korva::samples

// The item dialog's record: the fields filled from the item or the details the mode names,
// stored back, and the step to the next or previous item.
#include "estimate/ui/estiedit.h"

#include <algorithm>

#include "estimate/item_fields.h"
#include "materials/item_fields.h"
#include "workspace/doc_steps.h"

namespace korva {

namespace {

// The item to edit: `index` kept within the items of a table of `tableSize` elements; 0 when
// the table holds none.
std::int16_t ItemInRange(std::int16_t index, std::int16_t count, std::size_t tableSize) {
  // A count of 0 or less is treated as one, so item 1 can be edited before any line is counted.
  // With 101 elements, count 40 and index 55 give 40, while count 0 and index 7 give 1. Element 0
  // is never given as an item.
  const int last = std::min(std::max<int>(count, 1), static_cast<int>(tableSize) - 1);
  // A table of no elements or just one ends here, which also keeps the clamp's lower bound from
  // passing its upper one.
  if (last < 1) return 0;
  return static_cast<std::int16_t>(std::clamp<int>(index, 1, last));
}

// One item on in `direction` when there is one, else the same.
std::int16_t SteppedIndex(std::int16_t index, std::int16_t count, int direction) {
  // At item 40 of 40 a step on gives 41, past the count, so 40 stays; at item 1 a step back gives
  // 0 and 1 stays.
  const int next = index + direction;
  return next >= 1 && next <= count ? static_cast<std::int16_t>(next) : index;
}

}  // namespace

template <std::size_t N>
std::array<std::string, N> Estiedit::FieldTexts(EditTarget mode) const {
  // Texts without a field stay empty, and fields beyond N are not read.
  std::array<std::string, N> texts;
  const auto& fields = Fields(mode);
  for (std::size_t i = 0; i < N && i < fields.size(); ++i) texts[i] = fields[i]->text();
  return texts;
}

void Estiedit::PutFieldTexts(EditTarget mode, std::span<const std::string> texts) {
  const auto& fields = Fields(mode);
  for (std::size_t i = 0; i < texts.size() && i < fields.size(); ++i) fields[i]->SetText(texts[i]);
}

void Estiedit::ShowRecord() {
  switch (mode_) {
    case EditTarget::kEstimateItem:
      ShowEstimateItem();
      break;
    case EditTarget::kMaterialItem:
      ShowMaterialItem();
      break;
    case EditTarget::kJobDetails:
      PutFieldTexts(mode_, JobDetailFieldTexts(ws_.estimate.job));
      break;
    case EditTarget::kDbaseDetails:
      PutFieldTexts(mode_, DbaseDetailFieldTexts(ws_.dbase.details));
      break;
    default:
      break;
  }
}

// The step is recorded in every mode, even when an item store returned early because there was no
// item.
void Estiedit::StoreRecord() {
  switch (mode_) {
    case EditTarget::kEstimateItem:
      StoreEstimateItem();
      break;
    case EditTarget::kMaterialItem:
      StoreMaterialItem();
      break;
    case EditTarget::kJobDetails:
      StoreJobDetails(FieldTexts<kJobDetailFieldCount>(mode_), ws_.estimate.job,
                      ws_.estimate.estimateState);
      break;
    case EditTarget::kDbaseDetails:
      StoreDbaseDetails(FieldTexts<kDbaseDetailFieldCount>(mode_), ws_.dbase.details,
                        ws_.dbase.dbaseState);
      break;
    default:
      break;
  }
  // Each store is a step of its own: a run of PgDn makes one per item.
  RecordDialogStep(ws_, mode_);
}

void Estiedit::ShowEstimateItem() {
  EstimateDoc& doc = ws_.estimate;
  // The corrected index goes back into the document, so the caption, a later store and the next
  // step start from the item shown.
  doc.currentItem = ItemInRange(doc.currentItem, doc.job.estimateItemCount, doc.items.size());
  ShowLineCaption(doc.currentItem, doc.job.estimateItemCount);
  // Index 0 means there is no item: the fields then show a blank one, not element 0 of the table.
  const EstimateItem shown =
      doc.currentItem > 0 ? doc.items[static_cast<std::size_t>(doc.currentItem)] : EstimateItem();
  const EstimateItemTexts texts = EstimateItemFieldTexts(shown);
  PutFieldTexts(EditTarget::kEstimateItem, texts);
  // Taken from the same texts the fields have just received; the next store is given it beside the
  // edited texts. Both item modes share this one member.
  snapshot_ = EstimateItemSnapshot(texts);
}

void Estiedit::StoreEstimateItem() {
  EstimateDoc& doc = ws_.estimate;
  const std::int16_t at = ItemInRange(doc.currentItem, doc.job.estimateItemCount, doc.items.size());
  if (at == 0) return;
  EstimateItemTexts texts = FieldTexts<kEstimateItemFieldCount>(EditTarget::kEstimateItem);
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  korva::StoreEstimateItem(texts, doc.items[static_cast<std::size_t>(at)], doc.items[0], snapshot_,
                           doc.estimateState, ws_.summaryStale);
  // The texts return to the fields, so whatever the store changed in them is what the user sees.
  PutFieldTexts(EditTarget::kEstimateItem, texts);
}

void Estiedit::ShowMaterialItem() {
  DbaseDoc& doc = ws_.dbase;
  doc.currentDbaseItem =
      ItemInRange(doc.currentDbaseItem, doc.details.dbaseItemCount, doc.items.size());
  ShowLineCaption(doc.currentDbaseItem, doc.details.dbaseItemCount);
  const MaterialItem shown = doc.currentDbaseItem > 0
                                 ? doc.items[static_cast<std::size_t>(doc.currentDbaseItem)]
                                 : MaterialItem();
  const MaterialItemTexts texts = MaterialItemFieldTexts(shown);
  PutFieldTexts(EditTarget::kMaterialItem, texts);
  snapshot_ = MaterialItemSnapshot(texts);
}

void Estiedit::StoreMaterialItem() {
  DbaseDoc& doc = ws_.dbase;
  const std::int16_t at =
      ItemInRange(doc.currentDbaseItem, doc.details.dbaseItemCount, doc.items.size());
  if (at == 0) return;
  MaterialItemTexts texts = FieldTexts<kMaterialItemFieldCount>(EditTarget::kMaterialItem);
  // Unlike the estimate's store, this one is given neither element 0 nor the summary's stale flag.
  korva::StoreMaterialItem(texts, doc.items[static_cast<std::size_t>(at)], snapshot_,
                           doc.dbaseState);
  PutFieldTexts(EditTarget::kMaterialItem, texts);
}

void Estiedit::ShowItemCosts() {
  if (mode_ != EditTarget::kEstimateItem) return;
  // The costs come from the texts now in the fields, so edits not yet stored count too.
  const ItemCosts costs =
      ComputeItemCosts(FieldTexts<kEstimateItemFieldCount>(EditTarget::kEstimateItem),
                       ws_.estimate.job.profitPercent);
  lblCost[kMaterialCost]->caption = ItemCostText(costs.material);
  lblCost[kLabourCost]->caption = ItemCostText(costs.labour);
  lblCost[kNetCost]->caption = ItemCostText(costs.net);
  lblCost[kQuoteCost]->caption = ItemCostText(costs.quote);
}

void Estiedit::Step(int direction) {
  // The store must come before the index moves: it writes to the current item, and afterwards this
  // item's texts would land in its neighbour. At either end of the list the item is still stored
  // and shown again.
  StoreRecord();
  if (mode_ == EditTarget::kEstimateItem) {
    EstimateDoc& doc = ws_.estimate;
    doc.currentItem = SteppedIndex(doc.currentItem, doc.job.estimateItemCount, direction);
  } else {
    DbaseDoc& doc = ws_.dbase;
    doc.currentDbaseItem =
        SteppedIndex(doc.currentDbaseItem, doc.details.dbaseItemCount, direction);
  }
  ShowRecord();
  // Must follow ShowRecord, since the costs are worked out from the fields it fills.
  ShowItemCosts();
}

}  // namespace korva

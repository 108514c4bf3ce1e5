#!/usr/bin/env bash
# PDF files from the windows: the sample estimate's quotation through Print > Quotation (PDF)
# and the file dialog, and its estimate schedule through the print dialog's "PDF file"; each
# read back with pdftotext.
source "$(dirname "$0")/lib.sh"
bin="$1"

fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}

e2e_start "$bin"
e2e_load_sample_estimate
e2e_wait_for "Total Items"

# The quotation, under the name offered: the estimate's with .PDF.
e2e_keys M-p
e2e_wait_for "Quotation (PDF)"
e2e_keys q
e2e_wait_for "Save File as :"
e2e_keys Enter
e2e_wait_file "$E2E_HOME/HOUSEEXT.PDF"
text="$(pdftotext -layout "$E2E_HOME/HOUSEEXT.PDF" -)"
grep -q "Total with tax" <<<"$text" || fail "no totals in the quotation: $text"
grep -q "Page 1 of 3" <<<"$text" || fail "no page count in the quotation: $text"

# The estimate schedule to a PDF file: Down from "File", Tab to its name.
e2e_keys M-p
e2e_wait_for "Quotation (PDF)"
e2e_keys e
e2e_wait_for "Print To"
e2e_keys Down Down Down Down
e2e_wait_for "(•) PDF file"
e2e_keys Tab
e2e_keys "$E2E_HOME/SCHEDULE.PDF" Enter
e2e_wait_file "$E2E_HOME/SCHEDULE.PDF"
text="$(pdftotext -layout "$E2E_HOME/SCHEDULE.PDF" -)"
grep -q "Set up site, protect paths" <<<"$text" || fail "no lines in the report: $text"
grep -q "KV/98/0147.*Page 1" <<<"$text" || fail "no footer in the report: $text"
e2e_keys M-f
e2e_keys x
e2e_wait_gone "Total Items"
e2e_exit

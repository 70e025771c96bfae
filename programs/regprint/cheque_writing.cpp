/*
 * Takes the user from the payer's address to printed cheques and their marks in the register.
 * writeChecks asks its questions in a fixed order and gives the answers to chooseTransactions,
 * which keeps the register open while a list window moves over the chosen transactions. F1 there
 * runs writeCheque: it edits the payee, prints, and only after a whole print marks the record,
 * first on the disk and then in the window's own copy. Failed disk steps are repeated after a
 * wait, while a failed print goes back to the printer question.
 */
#include "programs/regprint/cheque_writing.h"

#include <optional>

#include "common/disk/disk_access.h"
#include "common/disk/disk_retry.h"
#include "common/printing/printer_output.h"
#include "common/register/record_display.h"
#include "common/register/register_files.h"
#include "common/register/source_question.h"
#include "common/screen/colours.h"
#include "common/screen/key_wait.h"
#include "common/screen/messages.h"
#include "common/screen/screen_routines.h"
#include "common/widgets/list_window.h"
#include "formats/transaction_record.h"
#include "platform/keys.h"
#include "programs/regprint/cheque_layout.h"
#include "programs/regprint/payer_box.h"

namespace homefin::regprint {
namespace {

// The register stays open on channel 1 for as long as the list is shown, so the mark, which opens
// the same file with another record length, needs a channel of its own.
constexpr int kTransactionChannel = 1;
constexpr int kFileChannel = 2;
constexpr int kMarkChannel = 3;

constexpr int kPayerBoxRow = 5;
constexpr int kPayeeBoxRow = 13;
constexpr int kBoxColumn = 20;
constexpr int kChequeMarkRow = 15;
constexpr int kChequeMarkColumn = 23;

const std::string kPayerHelp = "<Esc> MENU  <F1> CONTINUE";
const std::string kPayeeHelp = "<Esc> ESCAPE  <F1> WRITE CHECK";
const std::string kListHelp = "<Esc> ESCAPE  " + help::kUpDownHint + " SELECT  <F1> CONTINUE";
const std::string kChequeNumbersQuestion = "DO YOU WANT TO PRINT CHECK NUMBERS?(Y/N)";
const std::string kPrintingMessage = "PRINTING....";

// The payer box: the lines from PAYER.INF, edited, and written back on F1. Nothing after Esc.
std::optional<BoxLines> payerLines(ProgramContext& context) {
    clearWorkArea(context);
    showHelpLine(context, kPayerHelp);
    BoxLines payer = readPayerFile(context, kFileChannel);
    const FramedBox box = drawBox(context, kPayerBoxRow, kBoxColumn, "PAYER INFORMATION", payer);
    // Esc returns before the write, so PAYER.INF keeps its old text and the edited lines are
    // dropped.
    if (editBox(context, kPayerBoxRow, kBoxColumn, "PAYER'S", payer) == key::Esc) return {};
    standBy(context);
    writePayerFile(context, kFileChannel, payer);
    closeFramedBox(context, box);
    return payer;
}

// Nothing after Esc, which ends writeChecks; other keys leave the question standing.
std::optional<ChequeNumbers> askChequeNumbers(ProgramContext& context) {
    showMessage(context, kChequeNumbersQuestion);
    showHelpLine(context, help::kMenu);
    for (;;) {
        const std::string answer = getAnswerKey(context);
        if (answer == "Y") return ChequeNumbers::Printed;
        if (answer == "N") return ChequeNumbers::Left;
        if (answer == key::Esc) return {};
    }
}

// Source and payer are references to values held in writeChecks, which outlive the list. The
// window is held by value, and writeCheque changes its current row.
struct ChequeList {
    ProgramContext& context;
    const RecordSource& source;
    const BoxLines& payer;
    ChequeNumbers numbers;
    ListWindow window;
};

// The cheque mark beside the transaction number in the form; the cell keeps its colour.
void showChequeMark(ProgramContext& context, const std::string& record) {
    context.console.screen().at(kChequeMarkRow, kChequeMarkColumn).character =
        static_cast<std::uint8_t>(chequeMark(record));
}

// Works from the row held in the window without a new read, which is why writeCheque has to update
// that row as well as the disk.
void showCurrent(ChequeList& list) {
    const ListRow& row = list.window.current();
    showTransaction(list.context, row.recordNumber, row.record);
    showChequeMark(list.context, row.record);
}

void showListPrompt(ChequeList& list) {
    commandKeysMessage(list.context);
    showHelpLine(list.context, kListHelp);
}

void drawListScreen(ChequeList& list) {
    ProgramContext& context = list.context;
    drawTransactionListScreen(context, list.window);
    showCurrent(list);
    showListPrompt(list);
}

// Not also covers a cheque stopped halfway: some lines may have gone to the printer, yet the
// transaction stays unmarked.
enum class ChequeSent { Whole, Not };

// The ready question, then the 42 lines. A line that does not go out (or a job that fails at
// its end) asks again; Esc while printing, or any answer but Y, leaves it unsent.
ChequeSent printCheque(ProgramContext& context, const std::vector<std::string>& lines) {
    for (;;) {
        if (!askPrinterReady(context, help::kEscape, OtherKeys::MeanNo)) return ChequeSent::Not;
        PrinterOutput printer(context);
        if (!printer.open()) continue;
        showMessage(context, kPrintingMessage);
        std::size_t sent = 0;
        bool escaped = false;
        // A failed line ends this loop with `sent` below the full count, and the outer loop then
        // starts the cheque again from its first line.
        while (sent < lines.size() && printer.send(lines[sent])) {
            ++sent;
            // Esc is not looked for after the last line, since a cheque that has gone out
            // completely must be marked.
            if (sent < lines.size() && escapeTyped(context)) {
                escaped = true;
                break;
            }
        }
        // The job is closed after Esc and after a failed line too. With every line sent, a failed
        // close still means the cheque is not whole.
        const bool closed = printer.close();
        if (escaped) return ChequeSent::Not;
        if (sent == lines.size() && closed) return ChequeSent::Whole;
    }
}

// Byte 127 of the record set to "+" on the disk, and nothing else written.
bool tryMarkCheque(ProgramContext& context, int recordNumber) {
    // A record length of 1 makes every byte a record of its own, so the mark can be written
    // without rewriting the rest of the transaction.
    if (!disk::open(context, kMarkChannel, DriveIndex::Data, kTransactionFile, OpenMode::Random, 1))
        return false;
    // Record positions count from 1. For transaction 2 this gives (2 - 1) * 128 + 126 + 1 = 255,
    // the 127th byte of the second record.
    const std::int64_t byteNumber = static_cast<std::int64_t>(recordNumber - 1) *
                                        static_cast<std::int64_t>(kTransactionLength) +
                                    static_cast<std::int64_t>(kChequeMarkOffset) + 1;
    bool ok = disk::writeRecord(context, kMarkChannel, byteNumber, std::string(1, kChequePrinted));
    if (ok) ok = disk::commit(context, kMarkChannel);
    // Closed even when the write failed, so that the next try can open the channel again.
    const bool closed = disk::close(context, kMarkChannel);
    return ok && closed;
}

void writeCheque(ChequeList& list) {
    ProgramContext& context = list.context;
    // A reference into the window, so the mark set below stays with the row in the list.
    ListRow& row = list.window.current();
    BoxLines payee;
    payee.fill(std::string(kBoxLineLength, ' '));
    // Only the name comes from the transaction; the address lines start blank, and what is typed
    // there serves this one cheque and is not stored.
    payee[0] = transactionField(row.record, kPayeeField);
    showHelpLine(context, kPayeeHelp);
    const FramedBox box = drawBox(context, kPayeeBoxRow, kBoxColumn, "PAYEE INFORMATION", payee);
    // editBox ends only with F1 or Esc, so false here means Esc and nothing is printed.
    const bool write = editBox(context, kPayeeBoxRow, kBoxColumn, "PAYEE'S", payee) == key::F1;
    bool marked = false;
    if (write) {
        standBy(context);
        const Cheque cheque{row.recordNumber, row.record, list.payer, payee, list.numbers};
        if (printCheque(context, chequeLines(cheque)) == ChequeSent::Whole) {
            while (!tryMarkCheque(context, row.recordNumber)) diskRetryWait(context);
            // Reached only once the disk holds the mark, so the list does not show one that the
            // register lacks.
            setChequeMark(row.record, kChequePrinted);
            marked = true;
        }
    }
    closeFramedBox(context, box);
    // The first payee line stands on row 15 from column 22, over the mark's cell at column 23, so
    // the mark can be drawn only when the box is closed.
    if (marked) showChequeMark(context, row.record);
    showListPrompt(list);
}

// The list of the source's transactions until Esc.
void chooseTransactions(ProgramContext& context, const RecordSource& source, const BoxLines& payer,
                        ChequeNumbers numbers) {
    while (!disk::open(context, kTransactionChannel, DriveIndex::Data, kTransactionFile,
                       OpenMode::Random, static_cast<int>(kTransactionLength)))
        diskRetryWait(context);
    ChequeList list{context, source, payer, numbers, {}};
    // Turns a position in the chosen source into a row; the first filling and every later move use
    // the same loader.
    auto load = [&](int position) {
        return sourceListRow(list.context, kTransactionChannel, list.source, position);
    };
    // The list opens on the last transaction of the source.
    placeWindowAtEnd(list.window, source.size(), load);
    drawListScreen(list);
    for (;;) {
        const std::string keyText = getKey(context);
        // The window gets each key first; F1 and Esc are looked at only when it did not take the
        // key.
        if (moveOnKey(context, list.window, keyText, load)) {
            showCurrent(list);
        } else if (keyText == key::F1) {
            writeCheque(list);
        } else if (keyText == key::Esc) {
            while (!disk::close(context, kTransactionChannel)) diskRetryWait(context);
            return;
        }
    }
}

}  // namespace

void writeChecks(ProgramContext& context, int recordCount, const RecordCounters& counters) {
    // Esc in the list leads back here, where PAYER.INF is read again and all questions are asked
    // anew. The three returns are the only ways out.
    for (;;) {
        const std::optional<BoxLines> payer = payerLines(context);
        if (!payer) return;
        const std::optional<RecordSource> source =
            askRecordSource(context, kFileChannel, recordCount, counters.lastSearch);
        if (!source) return;
        const std::optional<ChequeNumbers> numbers = askChequeNumbers(context);
        if (!numbers) return;
        chooseTransactions(context, *source, *payer, *numbers);
    }
}

}  // namespace homefin::regprint

/*
 * Shows the stored pack list at once and fetches a new one when there is none or it is old. List
 * and pack requests end in the same callback, which tells them apart by tag. A tapped row opens
 * its collection or asks a question that carries the row's index. Agreeing starts the download,
 * whose answer is installed before the rows are drawn again.
 */
#include "library/packs/MorePuzzleListScene.h"

#include <utility>

#include <fmt/core.h>

#include "library/collections/PuzzleListScene.h"
#include "library/packs/DownloadedPackArchive.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "services/Utility.h"
#include "services/WebService.h"
#include "ui/InforNotifyLayer.h"
#include "ui/ListView.h"
#include "ui/StatusPanels.h"

namespace pixtarn {
namespace {

// A tag names its request when it is sent and again when the answer arrives; kPackTask also serves
// to cancel the download.
constexpr std::string_view kListTask = "HttpMorePuzzleListTask";
constexpr std::string_view kPackTask = "HttpPuzzleDataFileTask";

constexpr float kRowHeight = 280;
/// Lets the screen slide in first.
constexpr float kFetchDelay = 0.4f;
constexpr Color kMaskColor{0, 0, 0, 150};
constexpr Color kMaskTextColor{245, 245, 245};

}  // namespace

MorePuzzleListScene::MorePuzzleListScene(PuzzleType kind) : kind_(kind), listFile_(kind) {
    addHeader(getLocalString("FOLDER_LIST_ITEM_MORE_BLACK"));
    // The panels go in before the table, so that rows cover them, and the table must exist before
    // updatePuzzleList reloads it.
    addPanels();
    addTable();

    const bool hasCopy = updatePuzzleList();
    waitPanel_->setVisible(!hasCopy);
    // A copy without a fetch time is not stale, and a missing copy needs its own test. The wait
    // panel shows only when there are no rows to look at.
    if (!hasCopy || listFile_.isStale(Utility::getNowIntervalInt())) {
        scheduleOnce(kFetchDelay, [this] { startFetchData(); });
    }
}

Ref<Scene> MorePuzzleListScene::createScene(PuzzleType kind) {
    return Scene::create(std::make_shared<MorePuzzleListScene>(kind));
}

void MorePuzzleListScene::addPanels() {
    errorPanel_ = addChild(ErrorLayer::createLayer(getLocalString("REGISTER_SCENE_FAILURE")), visibleSize().center());
    errorPanel_->setVisible(false);
    waitPanel_ = addChild(WaitLayer::createLayer(""), visibleSize().center());
    toast_ = addChild(InforNotifyLayer::create());
}

void MorePuzzleListScene::addTable() {
    table_ = addChild(ListView::create({
        .type = TableCellTypeMorePuzzleList,
        .height = kRowHeight,
        .highlights = true,
        .count = [this] { return static_cast<int>(packs_.size()); },
        .fill = [this](TableCell& row, int index) { fillRow(row, index); },
        .touched = [this](int index) { rowTouched(index); },
    }));
}

void MorePuzzleListScene::fillRow(TableCell& row, int index) const {
    const MorePuzzleListItem& pack = packs_[index];
    row.numberLabel->setText(fmt::format("{}.", index + 1));
    showImage(*row.icon, puzzleKindIcon(pack.type));
    row.titleLabel->setText(pack.displayTitle());
    showImage(*row.arrow, pack.isOnDevice() ? "ok_indicator.png" : "cell_arrow.png");
}

void MorePuzzleListScene::rowTouched(int index) {
    playSoundFile("btn");
    const MorePuzzleListItem& pack = packs_[index];
    // The file decides here, while the mark in fillRow goes by the folder alone.
    if (const auto path = pack.collectionPath()) {
        push([&] { return PuzzleListScene::createScene(pack.displayTitle(), *path, pack.type, true); },
             transition::kFade);
    } else {
        addChild(ConfirmLayer::create("", getLocalString("MORE_PUZZLE_SCENE_DOWNLOAD_QUERY"), getLocalString("OK"),
                                      this, ValueArray{ConfirmTagPackDownload, index}));
    }
}

void MorePuzzleListScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                                 const Value&) {
    waitPanel_->setVisible(false);
    if (tag == kListTask) didReceivePackList(status, data);
    if (tag == kPackTask) didReceivePack(status, data);
}

bool MorePuzzleListScene::updatePuzzleList() {
    auto packs = listFile_.read();
    // A missing or damaged copy leaves packs_ and the shown rows as they were.
    if (!packs) return false;
    packs_ = std::move(*packs);
    table_->reloadData();
    return true;
}

void MorePuzzleListScene::startFetchData() {
    tasks_.getWithFixedTag(kListTask, endpoint::packList(kind_ == PuzzleTypeColor));
}

void MorePuzzleListScene::didReceivePackList(int status, const std::string& data) {
    // An unreadable answer stops the test before replace, so it never touches the stored copy. A
    // good one is stored even when the shown rows stay.
    if (!isReadableAnswer(status, data) || !listFile_.replace(data, Utility::getNowIntervalInt())) {
        showErrorPanel();
    } else if (packs_.empty()) {
        // Rows that are already shown stay until the next visit: a question about one of them may be open.
        updatePuzzleList();
    }
}

void MorePuzzleListScene::showErrorPanel() {
    errorPanel_->setVisible(true);
    // The rows of an old copy lie in front of it, so it moves into the room that they leave.
    const float room = table_->topOffset();
    // With less room than its own height the panel stays at the centre. A room of 400 puts it at
    // height 200.
    if (!packs_.empty() && room >= errorPanel_->height()) errorPanel_->setPosition({width() / 2, room / 2});
}

void MorePuzzleListScene::didDialogOKClicked(const Value& context) {
    const ValueArray& question = context.asArray();
    // Answers to other questions, or with too few values, are ignored.
    if (question.size() < 2 || question[0].asInt() != ConfirmTagPackDownload) return;
    const int index = question[1].asInt();
    // The index was taken when the question opened, so it is checked again. Without a download
    // name there is nothing to request.
    if (index < 0 || std::cmp_greater_equal(index, packs_.size()) || packs_[index].downloadName.empty()) return;

    // An earlier download is dropped first, so that its answer is not taken for that of the pack
    // noted below.
    cancelDownloadPuzzleFile();
    addDownloadMask();
    // A copy, because didReceivePack needs the pack later, whatever packs_ holds by then.
    requestedPack_ = packs_[index];
    tasks_.getWithFixedTag(kPackTask, endpoint::pack(kind_ == PuzzleTypeColor, requestedPack_.downloadName));
}

void MorePuzzleListScene::addDownloadMask() {
    // downloadMask_ can hold one mask, so an earlier one goes first.
    removeDownloadMask();
    downloadMask_ = addChild(ColorLayer::create(kMaskColor));
    addTapArea(*downloadMask_, [this] { cancelDownloadBtnClicked(); });
    downloadMask_->addChild(WaitLayer::createLayer(getLocalString("MORE_PUZZLE_SCENE_NETWORK")), visibleSize().center())
        ->setLabelColor(kMaskTextColor);
}

void MorePuzzleListScene::removeDownloadMask() {
    removeAndForget(downloadMask_);
}

void MorePuzzleListScene::cancelDownloadPuzzleFile() {
    tasks_.cancel(kPackTask);
}

void MorePuzzleListScene::cancelDownloadBtnClicked() {
    removeDownloadMask();
    cancelDownloadPuzzleFile();
    InforNotifyLayer::showText(getLocalString("CANCEL_DOWNLOAD"));
}

void MorePuzzleListScene::didReceivePack(int status, const std::string& data) {
    // An archive may unzip without a fault and still not hold the pack.
    const bool succeeded =
        isReadableAnswer(status, data) && installPackArchive(data) && requestedPack_.collectionPath();
    // The archive has been unpacked by now, so the mask covers the page until then, and it goes
    // after a failure too.
    removeDownloadMask();
    toast_->showText(getLocalString(succeeded ? "SUCCEED" : "FAIL"), visibleSize().center());
    // Makes fillRow look at the folders again, which gives the new pack its mark.
    if (succeeded) table_->reloadData();
}

}  // namespace pixtarn

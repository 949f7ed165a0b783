#pragma once

#include "library/packs/PackListFile.h"
#include "services/HttpTasks.h"
#include "ui/ConfirmLayer.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

class InforNotifyLayer;
class ListView;
class TableCell;

/// Names the download question. Its context is this and the pack's index.
inline constexpr int ConfirmTagPackDownload = 111;

/// The downloadable packs of one kind. A pack that is on the device opens as a collection; any other is offered for
/// download. The list comes from the device's copy, which is fetched when it is missing or old.
class MorePuzzleListScene : public GuardedScene, public ExtendHttpProtocolDelegate, public ConfirmLayerDelegate {
public:
    explicit MorePuzzleListScene(PuzzleType kind);
    [[nodiscard]] static Ref<Scene> createScene(PuzzleType kind);

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;
    void didDialogOKClicked(const Value& context) override;
    /// Drops a running pack download without a word.
    void cancelDownloadPuzzleFile();

private:
    void willGoBack() override { tasks_.cancelAll(); }

    void addPanels();
    void addTable();
    void fillRow(TableCell& row, int index) const;
    void rowTouched(int index);

    /// Shows the copy; false when there is none.
    bool updatePuzzleList();
    void startFetchData();
    void didReceivePackList(int status, const std::string& data);
    void showErrorPanel();

    void addDownloadMask();
    void removeDownloadMask();
    void cancelDownloadBtnClicked();
    void didReceivePack(int status, const std::string& data);

    PuzzleType kind_;
    PackListFile listFile_;
    PackList packs_;
    MorePuzzleListItem requestedPack_;
    Node* errorPanel_ = nullptr;
    Node* waitPanel_ = nullptr;
    InforNotifyLayer* toast_ = nullptr;
    Node* downloadMask_ = nullptr;
    ListView* table_ = nullptr;
    HttpTasks tasks_{*this};
};

}  // namespace pixtarn

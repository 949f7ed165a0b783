/*
 * Ends the shared services in a fixed order: sound first, then the game's services, and last the
 * platform layers below them.
 */
#include "services/ReleaseServices.h"

#include "platform/io/Audio.h"
#include "platform/io/HttpClient.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/MainThread.h"
#include "services/AdsUtil.h"
#include "services/AppParam.h"
#include "services/AudioHelper.h"
#include "services/ExtendHttpProtocolAsyn.h"
#include "services/FileFinder.h"
#include "services/LocalizableUtil.h"
#include "services/ResourceStartupLoad.h"
#include "services/ScoreUtility.h"
#include "services/SettingFactory.h"

namespace pixtarn {

void releaseServices() {
    Audio::end();

    ScoreUtility::releaseInstance();
    AppParam::releaseInstance();
    AdsUtil::releaseInstance();
    AudioHelper::releaseShareInstance();
    // Waits for a running search. The thread is the finder's last member, so it is joined before
    // the list and mutex it uses are destroyed.
    FileFinder::releaseInstance();
    LocalizableUtil::releaseInstance();
    ResourceStartupLoad::releaseInstance();
    SettingFactory::releaseInstance();
    // From here on, a page that is still alive finds no task layer when it cancels, and just drops
    // its tags.
    ExtendHttpProtocolAsyn::releaseInstance();

    HttpClient::releaseInstance();
    KeyValueStore::releaseInstance();
    MainThread::discard();
}

}  // namespace pixtarn

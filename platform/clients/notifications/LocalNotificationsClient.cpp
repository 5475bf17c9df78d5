/*
 * Keeps the list of scheduled notifications in memory and mirrors it to a JSON file, which is read
 * once at construction and rewritten after each send or cancel. Nothing here fires a notification
 * when its time comes; the list and the journal are the result. Permission requests are separate
 * from the schedule: the caller gets an object to poll and the hub fills in its status later.
 */
#include "platform/clients/notifications/LocalNotificationsClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace pr::clients {

namespace {
// The values a scenario text is matched against in RequestPermission(). A status missing from this
// list would be reported there as unknown, even if PermissionStatusName() knows it.
constexpr PermissionStatus kStatuses[] = {
    PermissionStatus::NotRequested, PermissionStatus::RequestPending,     PermissionStatus::Allowed,
    PermissionStatus::Denied,       PermissionStatus::DeniedDontAskAgain, PermissionStatus::Blocked};
} // namespace

std::string_view PermissionStatusName(PermissionStatus status) {
    switch (status) {
    case PermissionStatus::NotRequested:
        return "NotRequested";
    case PermissionStatus::RequestPending:
        return "RequestPending";
    case PermissionStatus::Allowed:
        return "Allowed";
    case PermissionStatus::Denied:
        return "Denied";
    case PermissionStatus::DeniedDontAskAgain:
        return "DeniedDontAskAgain";
    case PermissionStatus::Blocked:
        return "Blocked";
    }
    return "Unknown";
}

LocalNotificationsClient::LocalNotificationsClient(ClientHub& hub)
    : _hub(hub), _journal(hub.MakeJournal(kName)) {
    Load();
}
LocalNotificationsClient::~LocalNotificationsClient() = default;

// Restores the last id and the schedule. Without a data folder or a file the client starts empty,
// with no warning, and the first id is 1.
void LocalNotificationsClient::Load() {
    if (_hub.DataFolder().empty()) return;
    std::ifstream in(_hub.DataFolder() / kScheduleFile);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto documentRead = JsonInput::Parse(text.str());
    error = documentRead.Error;
    std::optional<nlohmann::json> document = std::move(documentRead.Value);
    if (!document || !document->is_object()) {
        Log::Warning(fmt::format("notifications stand-in: {} is unreadable ({}); it starts empty",
                                 kScheduleFile, error));
        return;
    }
    // A missing, negative or non-integer last id leaves the counter at 0. It is read on its own
    // and not worked out from the entries below.
    if (auto last = document->find("lastId");
        last != document->end() && last->is_number_integer() && *last >= 0)
        _lastId = last->get<int>();
    if (auto scheduled = document->find("scheduled"); scheduled != document->end() && scheduled->is_array())
        for (const nlohmann::json& entry : *scheduled) {
            // value() throws on anything but an object, so that test comes first. An absent id
            // reads as null, which is no integer, and only that entry is skipped.
            if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer()) continue;
            Scheduled kept{entry["id"].get<int>(), entry.value("channel", ""), {}};
            kept.notification.title = entry.value("title", "");
            kept.notification.text = entry.value("text", "");
            // The type of the default decides the type returned: a plain 0 would read the time as
            // int and could cut a large number of seconds.
            kept.notification.fireTime = entry.value("fireTime", int64_t{0});
            // An absent or non-integer interval leaves the optional empty, which makes the entry a
            // single notification.
            if (entry.contains("repeatInterval") && entry["repeatInterval"].is_number_integer())
                kept.notification.repeatInterval = entry["repeatInterval"].get<int64_t>();
            _scheduled.push_back(std::move(kept));
        }
}

// Rewrites the whole file from memory. With no data folder it does nothing, so the schedule then
// lasts only as long as the client.
void LocalNotificationsClient::Save() const {
    if (_hub.DataFolder().empty()) return;
    nlohmann::json document{{"lastId", _lastId}, {"scheduled", nlohmann::json::array()}};
    for (const Scheduled& entry : _scheduled) {
        nlohmann::json kept{{"id", entry.id},
                            {"channel", entry.channelId},
                            {"title", entry.notification.title},
                            {"text", entry.notification.text},
                            {"smallIcon", entry.notification.smallIcon},
                            {"largeIcon", entry.notification.largeIcon},
                            {"fireTime", entry.notification.fireTime}};
        if (entry.notification.repeatInterval) kept["repeatInterval"] = *entry.notification.repeatInterval;
        document["scheduled"].push_back(std::move(kept));
    }
    std::error_code error;
    // An error here is not checked, because the stream below then fails to open and Save() returns
    // at its test.
    std::filesystem::create_directories(_hub.DataFolder(), error);
    const std::filesystem::path file = _hub.DataFolder() / kScheduleFile;
    // The text goes to a neighbouring file first and replaces the real one by rename, so a write
    // that is seen to fail leaves the previous schedule in place.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << document.dump(2);
        if (!out) return;
    }
    // The inner scope has closed the stream by now. The error_code overload reports a failed
    // rename without throwing, and the result is ignored.
    std::filesystem::rename(temporary, file, error);
}

void LocalNotificationsClient::RegisterChannel(const NotificationChannel& channel) {
    _journal->Write("registerChannel",
                    {{"id", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
}

int LocalNotificationsClient::SendNotification(const LocalNotification& notification,
                                               const std::string& channelId) {
    // Ids are never taken from the list size, and cancelling does not lower the counter. After ids
    // 1 and 2 are sent and 2 is cancelled, the next is 3.
    const int id = ++_lastId;
    _scheduled.push_back({id, channelId, notification});
    // The journal line leaves out the notification's text; the schedule file has it.
    nlohmann::json arguments{{"id", id},
                             {"channel", channelId},
                             {"title", notification.title},
                             {"smallIcon", notification.smallIcon},
                             {"largeIcon", notification.largeIcon},
                             {"fireTime", notification.fireTime}};
    if (notification.repeatInterval) arguments["repeatInterval"] = *notification.repeatInterval;
    _journal->Write("sendNotification", std::move(arguments));
    Save();
    return id;
}

// An id that is not scheduled removes nothing, but the call is still journalled and the file
// rewritten.
void LocalNotificationsClient::CancelNotification(int id) {
    _journal->Write("cancelNotification", {{"id", id}});
    _scheduled.erase(std::remove_if(_scheduled.begin(), _scheduled.end(),
                                    [id](const Scheduled& entry) { return entry.id == id; }),
                     _scheduled.end());
    Save();
}

// The id counter stays as it is, so ids of cancelled notifications are not handed out again.
void LocalNotificationsClient::CancelAllNotifications() {
    _journal->Write("cancelAllNotifications");
    _scheduled.clear();
    Save();
}

// Returns at once with a pending request. The status to give comes from the scenario by exact
// name, so "allowed" in lower case does not match "Allowed".
std::shared_ptr<PermissionRequest> LocalNotificationsClient::RequestPermission() {
    _journal->Write("requestPermission");
    auto request = std::make_shared<PermissionRequest>();
    const std::string scripted = _hub.GetScenario().Text(kName, "permission", "Allowed");
    PermissionStatus answer = PermissionStatus::Allowed;
    bool known = false;
    for (PermissionStatus status : kStatuses)
        if (scripted == PermissionStatusName(status)) {
            answer = status;
            known = true;
        }
    // An unknown name is logged as an error and the request is still answered, with Allowed.
    if (!known)
        Log::Error(
            fmt::format("scenario: notifications.permission \"{}\" is no permission status", scripted));
    // A scripted RequestPending means no answer at all: the request already has that status and
    // keeps it.
    if (answer == PermissionStatus::RequestPending) return request;
    _hub.Answer(_hub.GetScenario().Number(kName, "permissionDelaySeconds", 0.3),
                [request, answer] { request->_status = answer; });
    return request;
}

} // namespace pr::clients

/*
 * Checks when local notifications fire, how they repeat, which icon they use, and what cancelling
 * or a refused permission changes. Data registered with the presenter goes to the Android layer,
 * and ScheduleNotifications sends it on to the notifications client, whose list and call journal
 * the tests read. The id of a sent notification is stored under its identifier. A manual clock and
 * a Berlin calendar make the fire times exact.
 */
#include "sdk/core/notifications/AndroidNotifications.h"
#include "sdk/core/notifications/NotificationPresenter.h"

#include "platform/clients/notifications/LocalNotificationsClient.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/ManualClock.h"
#include "platform/tasks/Flows.h"
#include "tests/sdk/SdkFixture.h"

#include <date/date.h>
#include <gtest/gtest.h>

namespace {

using namespace quendel;
using namespace std::chrono_literals;

/// 2026-03-10 17:00 in Berlin (UTC+1) unless a test moves the clock.
class NotificationScheduleTest : public sdk_test::SdkFixture {
protected:
    // Turns Berlin wall time into UTC by taking off the winter offset of one hour: At(18, 40) is
    // 17:40 UTC. Summer time starts later in March, so the fixed offset holds for this date and
    // the next day.
    static pr::UtcTime At(int hour, int minute) {
        return pr::UtcTime(date::sys_days{date::year{2026} / 3 / 10} + std::chrono::hours(hour - 1) +
                           std::chrono::minutes(minute));
    }
    // Whole seconds since the epoch, the unit in which the layer and the client express fire
    // times.
    static int64_t Seconds(pr::UtcTime time) {
        return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    }
    // The identifier is also used as the channel id, so data with different ids gets separate
    // channels.
    std::shared_ptr<NotificationData> Data(const std::string& id, SpawnTime time,
                                           const std::string& icon = "") {
        return std::make_shared<NotificationData>(
            id, std::make_shared<Message>("Lives", "Full again"), std::make_shared<SpawnTime>(time),
            std::make_shared<Channel>(id, "Lives", "Lives are back", icon));
    }
    // Declaration order matters from here on: the calendar is built on the clock, the layer on the
    // calendar, and the presenter on the layer.
    pr::ManualClock clock{std::chrono::system_clock::time_point(At(17, 0))};
    pr::Calendar calendar{clock, "Europe/Berlin"};
    pr::clients::LocalNotificationsClient& Service() { return Clients().Notifications(); }
    AndroidNotifications layer{calendar, Store(), &Service()};
    NotificationPresenter presenter{layer};
};

TEST_F(NotificationScheduleTest, InTimeNotificationsFireAtTheirLocalTimeTodayOrTomorrow) {
    struct Case {
        int nowHour;
        SpawnTime time;
        pr::UtcTime expected;
    };
    // At 17:00 the time 18:40 is still ahead, so it fires today; at 19:00 it has passed and moves
    // to tomorrow. Hours above 23 carry over: 42:40 is 18:40 plus 24 hours, so it is tomorrow even
    // though today's 18:40 is still ahead.
    const Case cases[] = {
        {17, {18, 40, 0}, At(18, 40)},
        {19, {18, 40, 0}, At(18, 40) + date::days(1)},
        {17, {42, 40, 0}, At(18, 40) + date::days(1)},
    };
    for (const Case& each : cases) {
        // Each case needs its own clock, calendar and layer, because the fixture's are set to
        // 17:00.
        pr::ManualClock at{std::chrono::system_clock::time_point(At(each.nowHour, 0))};
        pr::Calendar local{at, "Europe/Berlin"};
        AndroidNotifications scheduler{local, Store(), &Service()};
        EXPECT_EQ(scheduler.InTimeFireTime(each.time.Hours(), each.time.Minutes(), each.time.Seconds()),
                  Seconds(each.expected))
            << each.nowHour << ":00, " << each.time.Hours() << ":" << each.time.Minutes();
    }
}

TEST_F(NotificationScheduleTest, RepeatsAndIconsFollowTheKindOfNotification) {
    // The fourth value asks for repetition, and the fifth picks a time of day instead of a delay.
    // So "daily" repeats every 24 × 3600 = 86400 seconds, "themed" fires once, and "lives" fires
    // 30 minutes after 17:00 and repeats every 1800 seconds.
    presenter.RegisterNotification(Data("daily", {18, 40, 0, true, true}));
    presenter.RegisterNotification(Data("themed", {18, 40, 0, false, true}, "icon_0"));
    presenter.RegisterNotification(Data("lives", {0, 30, 0, true, false}, "icon_0"));
    presenter.ScheduleNotifications();
    const auto sent = Service().ScheduledNotifications();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].notification.repeatInterval, std::optional<int64_t>(86400));
    // No icon was given, so the default is used; "themed" below has one and keeps it.
    EXPECT_EQ(sent[0].notification.smallIcon, "small");
    EXPECT_EQ(sent[1].notification.smallIcon, "icon_0");
    EXPECT_EQ(sent[1].notification.repeatInterval, std::nullopt);
    EXPECT_EQ(sent[2].notification.fireTime, Seconds(At(17, 30)));
    EXPECT_EQ(sent[2].notification.repeatInterval, std::optional<int64_t>(1800));
    EXPECT_EQ(sent[2].notification.smallIcon, "small") << "after-time notifications use the default icon";
    EXPECT_EQ(sent[2].notification.largeIcon, "large");
}

TEST_F(NotificationScheduleTest, TheStoreKeepsTheIdOfTheLastNotificationSentUnderAnIdentifier) {
    presenter.RegisterNotification(Data("lives", {0, 30, 0}));
    // Sixty minutes is accepted as a delay. The shared identifier does not replace the first
    // notification: both are sent.
    presenter.RegisterNotification(Data("lives", {0, 60, 0}));
    presenter.ScheduleNotifications();
    const auto sent = Service().ScheduledNotifications();
    ASSERT_EQ(sent.size(), 2u);
    // The second send overwrites the first id, so the store alone can no longer name the first
    // notification.
    EXPECT_EQ(Store().GetInt("lives"), sent[1].id);
}

TEST_F(NotificationScheduleTest, SchedulingTwiceWithoutACancelSendsEachNotificationOnce) {
    presenter.RegisterNotification(Data("lives", {0, 30, 0}));
    presenter.ScheduleNotifications();
    presenter.ScheduleNotifications();
    EXPECT_EQ(Service().ScheduledNotifications().size(), 1u);
    presenter.CancelScheduledNotifications();
    presenter.ScheduleNotifications();
    EXPECT_EQ(Service().ScheduledNotifications().size(), 1u) << "after the cancel it is sent anew";
    // The journal counts sends over the whole test: one before the cancel and one after it. The
    // list's size alone could not show that the repeated pass sent nothing.
    EXPECT_EQ(JournalCount("notifications", "sendNotification"), 2u);
}

TEST_F(NotificationScheduleTest, CancellingAnIdentifierNeverSentCancelsNothing) {
    presenter.CancelScheduledNotification("never_sent");
    // The journal is checked because the client must not be called at all; an empty list would not
    // reveal a needless cancel.
    EXPECT_EQ(JournalCount("notifications", "cancelNotification"), 0u);
    presenter.RegisterNotification(Data("lives", {0, 30, 0}));
    presenter.ScheduleNotifications();
    presenter.CancelScheduledNotification("lives");
    EXPECT_TRUE(Service().ScheduledNotifications().empty());
}

TEST_F(NotificationScheduleTest, ARefusedPermissionIgnoresRegistrationsButKeepsChannels) {
    SetScenario({{"notifications", {{"permission", "Denied"}}}});
    AndroidNotifications refused{calendar, Store(), &Clients().Notifications()};
    NotificationPresenter gated{refused};
    int registered = 0;
    gated.NotificationRegistered().Add([&](const NotificationData&) { ++registered; });
    // Nothing awaits the request here. The half second that follows gives the answer time to
    // arrive before the permission is checked.
    pr::Forget(refused.RequestNotificationPermission());
    RunSeconds(0.5);
    EXPECT_FALSE(refused.IsNotificationsAllowed());
    gated.RegisterChannel(Channel("lives", "Lives", "Lives are back", ""));
    gated.RegisterNotification(Data("lives", {0, 30, 0}));
    EXPECT_EQ(registered, 0);
    EXPECT_TRUE(refused.ScheduledNotifications().empty());
    // The one call is the explicit RegisterChannel. The refused registration carries a channel
    // with the same id but adds no call.
    EXPECT_EQ(JournalCount("notifications", "registerChannel"), 1u);
}

} // namespace

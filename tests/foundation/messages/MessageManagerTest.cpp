/*
 * Checks the message bus: registration and removal of handlers, the order of calls, nested
 * dispatch, copying, failures and ownership. Handlers are objects or closures that leave a trace
 * in a string or a counter, and the tests compare that trace after each dispatch. Because the
 * handler lists outlive a test while most handlers are locals, each test has to remove what it
 * registered.
 */
#include "foundation/messages/MessageManager.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/messages/SettingsMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Each test uses message types of its own: the handler lists are process-wide and live for the run.

struct Journal {
    std::string calls;
};

// Appends its letter on each call, so the journal shows both which handlers ran and in what order.
// It keeps a reference, so the journal must outlive it.
template <class T> struct Named : IMessageHandler<T> {
    Named(Journal& journal, char name) : journal(journal), name(name) {}
    void Handle(MessageArg<T>) override { journal.calls += name; }
    Journal& journal;
    char name;
};

struct MessageTwice : IMessage {};

TEST(MessageManager, SameHandlerTwiceIsCalledTwiceUntilUnregisteredOnce) {
    Journal journal;
    Named<MessageTwice> a(journal, 'a');
    MessageExt::RegisterHandler<MessageTwice>(a);
    MessageExt::RegisterHandler<MessageTwice>(a);
    MessageExt::DispatchMessage(MessageTwice{});
    EXPECT_EQ(journal.calls, "aa");
    MessageExt::UnRegisterHandler<MessageTwice>(a);
    MessageExt::DispatchMessage(MessageTwice{});
    // Removal takes away one entry, not every entry of that handler, so the second dispatch adds a
    // single letter.
    EXPECT_EQ(journal.calls, "aaa");
    MessageExt::UnRegisterHandler<MessageTwice>(a);
    MessageExt::UnRegisterHandler<MessageTwice>(a); // not in the list: nothing happens
    MessageExt::DispatchMessage(MessageTwice{});
    EXPECT_EQ(journal.calls, "aaa");
}

struct MessageChangesDuringDispatch : IMessage {};

TEST(MessageManager, ChangesMadeDuringADispatchTakeEffectFromTheNextOne) {
    using Bus = MessageManager<MessageChangesDuringDispatch>;
    Journal journal;
    Named<MessageChangesDuringDispatch> late(journal, 'l');
    Named<MessageChangesDuringDispatch> removed(journal, 'r');
    Bus::Function changer([&](MessageChangesDuringDispatch) {
        journal.calls += 'c';
        // Changing the list from inside a handler must not disturb the dispatch in progress: it
        // goes on with the handlers that were registered when it began.
        Bus::Register(late);
        Bus::UnRegister(removed);
    });
    Bus::Register(changer);
    Bus::Register(removed);

    Bus::Dispatch({});
    EXPECT_EQ(journal.calls, "cr") << "the removed handler is still called, the added one is not";
    // Left in place, this handler would register the late one a second time during the next
    // dispatch.
    Bus::UnRegister(changer);
    journal.calls.clear();
    Bus::Dispatch({});
    EXPECT_EQ(journal.calls, "l");
    Bus::UnRegister(late);
}

TEST(MessageManager, AnswerDispatchedInsideTheRequestArrivesBeforeTheRequestReturns) {
    // The owner of the vibration setting answers the switch's request from inside its handler.
    MessageManager<MessageRequestSettingsToggleValue>::Function owner(
        [](MessageRequestSettingsToggleValue& request) {
            // The list is shared by requests for all switches, so an owner has to ignore the types
            // that are not its own.
            if (request.ToggleType != SettingsToggleType::Vibro) return;
            MessageResponseSettingsToggleValue response;
            response.ToggleType = SettingsToggleType::Vibro;
            response.IsOn = true;
            MessageExt::DispatchMessage(response);
        });
    MessageManager<MessageRequestSettingsToggleValue>::Register(owner);

    bool answered = false;
    MessageManager<MessageResponseSettingsToggleValue>::Function toggle(
        [&](MessageResponseSettingsToggleValue& response) { answered = response.IsOn; });
    MessageManager<MessageResponseSettingsToggleValue>::Register(toggle);
    MessageRequestSettingsToggleValue request;
    request.ToggleType = SettingsToggleType::Vibro;
    MessageExt::DispatchMessage(request);
    // Dispatch is a plain nested call: request, owner, response and toggle all run before the
    // outer call returns, with no queue or frame in between.
    EXPECT_TRUE(answered);

    MessageManager<MessageResponseSettingsToggleValue>::UnRegister(toggle);
    MessageManager<MessageRequestSettingsToggleValue>::UnRegister(owner);
}

struct MessageValue : IMessage {
    int Count = 0;
};
struct MessageShared : ISharedMessage {
    int Count = 0;
};

TEST(MessageManager, ValueMessagesAreCopiedSharedMessagesAreNot) {
    std::string seenValues, seenShared;
    MessageManager<MessageValue>::Function bumpValue(
        [&](MessageValue m) { seenValues += std::to_string(++m.Count); });
    MessageManager<MessageShared>::Function bumpShared(
        [&](MessageShared& m) { seenShared += std::to_string(++m.Count); });
    // Two entries each, so one dispatch calls the same closure twice and shows whether the second
    // call sees the change made by the first.
    for (int i = 0; i < 2; ++i) {
        MessageManager<MessageValue>::Register(bumpValue);
        MessageManager<MessageShared>::Register(bumpShared);
    }
    MessageValue value;
    MessageExt::DispatchMessage(value);
    MessageShared shared;
    MessageExt::DispatchMessage(shared);

    // Each call gets a fresh copy and raises 0 to 1, leaving the sender's message at 0. The shared
    // message is one object, so the calls see 1 and then 2, and the sender ends with 2.
    EXPECT_EQ(seenValues, "11");
    EXPECT_EQ(value.Count, 0);
    EXPECT_EQ(seenShared, "12");
    EXPECT_EQ(shared.Count, 2);
    // One removal per registration; a leftover entry would keep a closure over strings that no
    // longer exist.
    for (int i = 0; i < 2; ++i) {
        MessageManager<MessageValue>::UnRegister(bumpValue);
        MessageManager<MessageShared>::UnRegister(bumpShared);
    }
}

struct MessageFailing : IMessage {};

TEST(MessageManager, FailingHandlerEndsTheDispatchAndTheSenderSeesIt) {
    using Bus = MessageManager<MessageFailing>;
    Journal journal;
    Named<MessageFailing> first(journal, '1');
    Named<MessageFailing> third(journal, '3');
    Bus::Function failing([&](MessageFailing) {
        journal.calls += '2';
        throw std::runtime_error("handler failed");
    });
    Bus::Register(first);
    Bus::Register(failing);
    Bus::Register(third);

    EXPECT_THROW(Bus::Dispatch({}), std::runtime_error);
    // The exception leaves the dispatch at once, so handlers registered after the failing one are
    // not called for this message.
    EXPECT_EQ(journal.calls, "12");
    Bus::UnRegister(failing);
    Bus::Dispatch({});
    // The first dispatch left "12"; the second adds "13", as both remaining handlers are still
    // registered.
    EXPECT_EQ(journal.calls, "1213") << "the list was not changed by the failure";
    Bus::UnRegister(first);
    Bus::UnRegister(third);
}

struct MessageClosures : IMessage {};

TEST(MessageManager, ClosureIsRemovedOnlyByItself) {
    using Bus = MessageManager<MessageClosures>;
    int calls = 0;
    // Every call builds a separate Function, although body and capture are the same.
    auto make = [&] { return Bus::Function([&calls](MessageClosures) { ++calls; }); };
    Bus::Function registered = make();
    Bus::Register(registered);
    // Removal goes by the identity of the Function object, so an equal-looking one removes
    // nothing. Whoever registers a closure has to keep that object in order to remove it.
    Bus::UnRegister(make());
    Bus::Dispatch({});
    EXPECT_EQ(calls, 1);
    Bus::UnRegister(registered);
    Bus::Dispatch({});
    EXPECT_EQ(calls, 1);
}

struct MessageKeptAlive : IMessage {};

TEST(MessageManager, SharedBindingKeepsItsHandlerAliveUntilUnregistered) {
    Journal journal;
    auto listener = std::make_shared<Named<MessageKeptAlive>>(journal, 'k');
    std::weak_ptr<Named<MessageKeptAlive>> watch = listener;
    MessageManager<MessageKeptAlive>::Register(std::shared_ptr<IMessageHandler<MessageKeptAlive>>(listener));
    // From here the registration holds the only owning pointer, so the handler lives exactly as
    // long as its entry.
    listener.reset();

    ASSERT_FALSE(watch.expired());
    MessageManager<MessageKeptAlive>::Dispatch({});
    EXPECT_EQ(journal.calls, "k");
    // The temporary from lock() owns the handler until the end of this statement, so the reference
    // stays valid while the list drops its share. The handler is destroyed just after, which the
    // next line relies on.
    MessageManager<MessageKeptAlive>::UnRegister(*watch.lock());
    EXPECT_TRUE(watch.expired());
}

} // namespace

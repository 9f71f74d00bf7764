#pragma once

#include "framework/singletons.hpp"

#include <any>
#include <map>

namespace Billiard {

enum class MessageType { CompleteRealName };

/// A message bus. A callback that is added or removed during a delivery counts from the next one.
class MessageMgr : public FrameWork::Singleton<MessageMgr> {
public:
    using MessageCallback = std::function<void(const std::any& param)>;

    void RegisterMessage(MessageType messageType, MessageCallback callback) {
        MessageList[messageType].push_back(std::move(callback));
    }
    void URegisterMessage(MessageType messageType) { MessageList.erase(messageType); }
    void Trigger(MessageType messageType, const std::any& param = {}) {
        for (const MessageCallback& callback : std::vector(MessageList[messageType]))
            callback(param);
    }

private:
    std::map<MessageType, std::vector<MessageCallback>> MessageList;
};

} // namespace Billiard

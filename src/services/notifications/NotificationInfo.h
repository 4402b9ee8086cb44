#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// One text of the server's catalogue of local notifications, with its placeholders filled.
struct NotificationMessage {
    std::optional<std::string> notifType;
    std::optional<std::string> key;
    std::optional<std::string> message;
    Shared<JSON> options;
};

/// The catalogue's messages of one type. The catalogue is built at the first pause of a session.
class NotificationInfo : public Counted {
public:
    /// False when the key is empty or a placeholder has nothing to stand for.
    static bool getNotificationMessage(const std::string& keyName, std::string& message);

    static void addInfo(
        const std::string& nType, const std::string& nKey, const std::string& nMessage, const Shared<JSON>& nOptions);
    static Shared<NotificationInfo> findByType(const std::string& nType);
    /// The type's own list, or a new empty one.
    static List<NotificationMessage> getAllMessagesOfType(const std::string& nType);
    /// A message with no fields for an unknown type.
    static NotificationMessage getRandomMessage(const std::string& nType);
    static bool hasMessage(const std::string& key);

    static void clearAllInfo() { _allNotifications.clear(); }

    std::string notifType;
    List<NotificationMessage> messages;

    static inline List<Shared<NotificationInfo>> _allNotifications;
};

} // namespace casino

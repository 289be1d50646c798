#pragma once
// The publisher's addresses and names, shown in the menu, share and contact windows. One place
// for all of them.

#include <QString>

namespace shell::publisher {

inline const QString Team = QStringLiteral("ncre2c 开源项目组");
inline const QString WebAddress = QStringLiteral("https://ncre2c.example.org");
inline const QString MailAddress = QStringLiteral("ncre2c@example.org");
// The customer-service number the contact window shows.
inline const QString MessengerNumber = QStringLiteral("800000000");

inline QString mailLink() { return QStringLiteral("mailto:") + MailAddress; }

// The page the share codes lead to.
inline const QString ShareAddress = QStringLiteral("https://ncre2c.example.org/download");
// The messenger accounts behind the contact window's code pictures.
inline const QString OfficialAccount = QStringLiteral("ncre2c-official");
inline const QString ServiceAccount = QStringLiteral("ncre2c-service");
// The customer-service account that the contact window's chat link opens; a value of its own,
// not taken from the number the window shows.
inline const QString ChatAccount = QStringLiteral("800000000");
inline const QString ChatHost = QStringLiteral("https://wpa.qq.com/");
inline QString chatLink() { return ChatHost + QStringLiteral("msgrd?v=1&uin=") + ChatAccount; }

} // namespace shell::publisher

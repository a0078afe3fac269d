import QtQuick
import Velmora.Common

// Has a screen reader present `text` as it appears or changes in place: put it beside an error or a status that
// changes, with the same text in plain words. It draws nothing, and tells nothing of the text it is made with.
Announcement {
    Accessible.name: Labels.ToAccessibleName(text)
    Accessible.role: Accessible.Notification
}

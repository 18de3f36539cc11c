import QtQuick

LogsPage {}

import QtQuick
import Corvane.Ui

LogsPage {}

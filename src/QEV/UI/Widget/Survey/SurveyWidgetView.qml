pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

SurveyWidget {
    id: root

    implicitHeight: questions.implicitHeight
    questionPrefab: Component { SurveyQuestionWidgetView {} }
    questionsContainer: questions

    styleOptions: SurveyWidgetStyleOptions {
        multipleChoice: Component {
            MultipleChoiceAnswerInputWidget {
                answersContainer: list
                implicitHeight: list.implicitHeight
                optionPrefab: Component { MultipleChoiceAnswerOptionView {} }

                VColumn {
                    id: list

                    spacing: Theme.space8
                    width: parent.width
                }
            }
        }

        numerical: Component {
            NumericInputWidget {
                id: numeric

                implicitHeight: field.implicitHeight

                VInput {
                    id: field

                    inputMethodHints: Qt.ImhDigitsOnly
                    placeholderText: numeric.placeholderText
                    validator: RegularExpressionValidator { regularExpression: /-?[0-9]{0,9}/ }
                    width: parent.width

                    onEditingFinished: text = numeric.CheckInputToValues(text, true)
                    onTextEdited: text = numeric.CheckInputToValues(text, false)
                }
            }
        }

        rate: Component {
            MultipleChoiceAnswerInputWidget {
                answersContainer: faces
                implicitHeight: faces.implicitHeight

                optionPrefab: Component {
                    MultipleChoiceAnswerOptionView {
                        iconSprites: ["emoticon-sad", "emoticon-neutral", "emoticon-happy", "emoticon", "emoticon-cool"]

                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.touchTarget
                    }
                }

                RowLayout {
                    id: faces

                    spacing: Theme.space4
                    width: parent.width
                }
            }
        }

        signature: Component {
            MultipleChoiceAnswerInputWidget {
                implicitHeight: note.implicitHeight

                VCard {
                    id: note

                    color: Theme.brandSoft
                    width: parent.width

                    IconCaption {
                        color: Theme.brand
                        iconName: "pen"
                        text: qsTr("Parent sign-off")
                    }

                    VLabel { text: qsTr("Submitting counts as your signature.") }
                }
            }
        }
    }

    VColumn {
        id: questions

        spacing: Theme.space20
        width: root.width
    }
}

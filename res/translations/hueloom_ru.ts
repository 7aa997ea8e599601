<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>About_R</name>
    <message>
        <source>Hueloom ver %1</source>
        <translation>Hueloom версия %1</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
</context>
<context>
    <name>hueloom::CMainDialog</name>
    <message>
        <source>On a diagonal from below to upwards</source>
        <translation>По диагонали снизу вверх</translation>
    </message>
    <message>
        <source>On a diagonal from above to downwards </source>
        <extracomment>Keeps its trailing blank.</extracomment>
        <translation>По диагонали сверху вниз</translation>
    </message>
    <message>
        <source>From left to right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>From above to downwards</source>
        <translation>Сверху вниз</translation>
    </message>
    <message>
        <source>Type the necessary text:</source>
        <translation>Введите требуемый текст:</translation>
    </message>
    <message>
        <source>First color</source>
        <translation>Начальный цвет</translation>
    </message>
    <message>
        <source>Last color</source>
        <translation>Конечный цвет</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the Hueloom ?</source>
        <translation>Выйти из Hueloom ?</translation>
    </message>
</context>
<context>
    <name>hueloom::CViewDialog</name>
    <message>
        <source> code has been copied to the Clipboard!</source>
        <translation> код скопирован в Clipboard!</translation>
    </message>
    <message>
        <source>Nothing to copy: the Clipboard is unchanged.</source>
        <translation>Копировать нечего: Clipboard не изменён.</translation>
    </message>
</context>
<context>
    <name>hueloom::HelpViewer</name>
    <message>
        <source>Hueloom help</source>
        <translation>Справка Hueloom</translation>
    </message>
    <message>
        <source>The help file %1 is missing from %2 or cannot be read.</source>
        <translation>Файл справки %1 отсутствует в %2 или не читается.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>About_R</name>
    <message>
        <source>Hueloom ver %1</source>
        <extracomment>The About box&apos;s frame title; %1 is the version, such as 4.0.</extracomment>
        <translation>Hueloom версия %1</translation>
    </message>
    <message>
        <source>Author:</source>
        <extracomment>The label above the author&apos;s name; no blank before the colon.</extracomment>
        <translation>Автор:</translation>
    </message>
</context>
<context>
    <name>hueloom::CAboutDialog</name>
    <message>
        <source>Hueloom icon</source>
        <extracomment>Accessible name of the program&apos;s icon in the About box.</extracomment>
        <translation>Значок Hueloom</translation>
    </message>
</context>
<context>
    <name>hueloom::CMainDialog</name>
    <message>
        <source>Type the necessary text:</source>
        <extracomment>The prompt above the text box; no blank before the colon.</extracomment>
        <translation>Введите требуемый текст:</translation>
    </message>
    <message>
        <source>First color</source>
        <extracomment>A radio button: the colour where the gradient starts.</extracomment>
        <translation>Начальный цвет</translation>
    </message>
    <message>
        <source>Last color</source>
        <extracomment>A radio button: the colour where the gradient ends.</extracomment>
        <translation>Конечный цвет</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>A radio button: the colour behind the preview.</extracomment>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The push button that colours the text.</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The caption of the exit question.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the Hueloom ?</source>
        <extracomment>The exit question; keeps its blank before the question mark.</extracomment>
        <translation>Выйти из Hueloom ?</translation>
    </message>
    <message>
        <source>First color, hex code</source>
        <extracomment>Accessible name of the hex field under &quot;First color&quot;.</extracomment>
        <translation>Начальный цвет, код</translation>
    </message>
    <message>
        <source>Last color, hex code</source>
        <extracomment>Accessible name of the hex field under &quot;Last color&quot;.</extracomment>
        <translation>Конечный цвет, код</translation>
    </message>
    <message>
        <source>Background color, hex code</source>
        <extracomment>Accessible name of the hex field under &quot;Background color&quot;.</extracomment>
        <translation>Цвет фона, код</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Accessible name of the slider beside the label &quot;R&quot;.</extracomment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Accessible name of the slider beside the label &quot;G&quot;.</extracomment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Accessible name of the slider beside the label &quot;B&quot;.</extracomment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Gradient direction</source>
        <extracomment>Accessible name of the list of the four gradient directions.</extracomment>
        <translation>Направление градиента</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>As the view says &quot;Nothing to copy&quot; for an empty text box.</extracomment>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Веб-страницы (*.html *.htm)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>A file type in the Save As dialog, after the type of the output.</extracomment>
        <translation>Рисунки SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe, a device or a folder, and it was left as it is.
Nothing was saved.</source>
        <extracomment>%1 is what the user chose to save into.</extracomment>
        <translation>%1 — не файл, а канал, устройство или папка; он оставлен как был.
Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.
The file has other names too, so it was written where it stands, and it may be cut short.</source>
        <translation>Не удалось сохранить %1: %2.
У файла есть и другие имена, поэтому он записывался на месте и может оказаться обрезанным.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.
Nothing on the disk was changed.</source>
        <translation>Не удалось сохранить %1: %2.
На диске ничего не изменено.</translation>
    </message>
    <message>
        <source>Nothing was saved. %1.</source>
        <extracomment>%1 is the status line&apos;s text on why the text does not fit.</extracomment>
        <translation>Ничего не сохранено. %1.</translation>
    </message>
    <message>
        <source>Even at 1× the picture is %1 × %2 pixels, more than %3 × %4.</source>
        <extracomment>%1 × %2 is the picture&apos;s size, %3 × %4 the most the budget allows.</extracomment>
        <translation>Даже при 1× рисунок занимает %1 × %2 пикселей, больше чем %3 × %4.</translation>
    </message>
    <message>
        <source>Even at 1× the picture takes %1 KB, more than %2 KB.</source>
        <extracomment>%1 is the picture&apos;s size in kilobytes, %2 the most the budget allows.</extracomment>
        <translation>Даже при 1× рисунок занимает %1 КБ, больше чем %2 КБ.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Сохранить рисунок как</translation>
    </message>
    <message>
        <source>Nothing was saved. %1</source>
        <extracomment>%1 says why no scale of the picture fits the size budget.</extracomment>
        <translation>Ничего не сохранено. %1</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file type of Save Picture As.</extracomment>
        <translation>Рисунки PNG (*.png)</translation>
    </message>
    <message>
        <source>Nothing to save: the text box is empty.</source>
        <translation>Сохранять нечего: поле текста пусто.</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Сохранить как набор</translation>
    </message>
    <message>
        <source>OK replaces your preset of this name.</source>
        <translation>OK заменит ваш набор с этим именем.</translation>
    </message>
    <message>
        <source>Your presets could not be saved: %1.
The preset is in the menu until Hueloom ends.</source>
        <extracomment>%1 is why the presets file could not be written.</extracomment>
        <translation>Не удалось сохранить ваши наборы: %1.
Набор останется в меню до выхода из Hueloom.</translation>
    </message>
    <message>
        <source>Paste Colored Text</source>
        <extracomment>The caption of the messages of Files &gt; Paste Colored Text.</extracomment>
        <translation>Вставить цветной текст</translation>
    </message>
    <message>
        <source>The clipboard holds no colored text. Nothing was changed.</source>
        <translation>В буфере обмена нет цветного текста. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Left out 1 character after the first %1 lines.</source>
        <extracomment>%1 is how many lines the box holds.</extracomment>
        <translation>Не вошёл 1 символ после первых %1 строк.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n characters after the first %1 lines.</source>
        <extracomment>%n is how many characters of the pasted text did not fit the box, %1 how many lines the box holds.</extracomment>
        <translation>
            <numerusform>Не вошёл %n символ после первых %1 строк.</numerusform>
            <numerusform>Не вошли %n символа после первых %1 строк.</numerusform>
            <numerusform>Не вошли %n символов после первых %1 строк.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hueloom::CViewDialog</name>
    <message>
        <source> code has been copied to the Clipboard!</source>
        <extracomment>Follows &quot;HTML&quot; in the view&apos;s caption, so it starts with a blank.</extracomment>
        <translation> код скопирован в Clipboard!</translation>
    </message>
    <message>
        <source>Nothing to copy: the Clipboard is unchanged.</source>
        <extracomment>The view&apos;s caption when the text box is empty.</extracomment>
        <translation>Копировать нечего: Clipboard не изменён.</translation>
    </message>
    <message>
        <source>Over the length limit: Clipboard unchanged.</source>
        <translation>Больше предела длины: Clipboard не изменён.</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Accessible name of the view&apos;s picture of the coloured text.</extracomment>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source> has been copied to the Clipboard!</source>
        <extracomment>Follows &quot;BBCode&quot;, drawn in another colour; starts with a blank.</extracomment>
        <translation> скопирован в Clipboard!</translation>
    </message>
    <message>
        <source>Chat codes</source>
        <extracomment>Colour codes of game-server chats; drawn first, in green.</extracomment>
        <translation>Коды чата</translation>
    </message>
    <message>
        <source> have been copied to the Clipboard!</source>
        <extracomment>Follows &quot;Chat codes&quot;, drawn in another colour; starts with a blank.</extracomment>
        <translation> скопированы в Clipboard!</translation>
    </message>
    <message>
        <source>§x codes</source>
        <extracomment>The game&apos;s per-digit colour codes; drawn first, in green.</extracomment>
        <translation>Коды §x</translation>
    </message>
    <message>
        <source>&amp;x codes</source>
        <extracomment>The per-digit colour codes of configuration files; drawn first, in green.</extracomment>
        <translation>Коды &amp;x</translation>
    </message>
    <message>
        <source> copied; the server mixes the middle.</source>
        <extracomment>Follows &quot;&lt;gradient&gt;&quot;: the server, not Hueloom, works out the colours between each line&apos;s ends. Starts with a blank; at most 38 characters.</extracomment>
        <translation> скопирован; середину смешает сервер.</translation>
    </message>
    <message>
        <source> copied, %1 over the limit of %2</source>
        <comment>one format</comment>
        <extracomment>Follows &quot;HTML&quot; or &quot;BBCode&quot;; %1 is how many characters over, %2 the limit.</extracomment>
        <translation> скопирован, %1 сверх предела %2</translation>
    </message>
    <message>
        <source> copied, %1 over the limit of %2</source>
        <comment>chat codes</comment>
        <extracomment>Follows &quot;Chat codes&quot;; %1 is how many characters over, %2 the limit.</extracomment>
        <translation> скопированы, %1 сверх предела %2</translation>
    </message>
</context>
<context>
    <name>hueloom::ColorStopsDialog</name>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>&amp;Colors, from the first to the last:</source>
        <extracomment>Above the list of the gradient&apos;s colours.</extracomment>
        <translation>&amp;Цвета, от первого до последнего:</translation>
    </message>
    <message>
        <source>Colors, from the first to the last</source>
        <translation>Цвета, от первого до последнего</translation>
    </message>
    <message>
        <source>&amp;Hex:</source>
        <extracomment>Beside the hex field of the colour selected in the list.</extracomment>
        <translation>&amp;Код:</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>Вы&amp;брать...</translation>
    </message>
    <message>
        <source>Opens a color dialog that can pick from the screen</source>
        <translation>Открывает окно выбора цвета, которое может взять цвет с экрана</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>В&amp;верх</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The gradient as it will be</source>
        <translation>Градиент, каким он получится</translation>
    </message>
    <message>
        <source>Hex of color %1</source>
        <translation>Код цвета %1</translation>
    </message>
    <message>
        <source>Choose color %1</source>
        <translation>Выбрать цвет %1</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Цвет %1</translation>
    </message>
</context>
<context>
    <name>hueloom::ContrastDialog</name>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>&amp;Hard to read below:</source>
        <extracomment>Beside the ratio, as in 3.0:1.</extracomment>
        <translation>&amp;Трудно читать ниже:</translation>
    </message>
    <message>
        <source>WCAG 2 asks for 4.5:1 for ordinary text and 3:1 for large or bold text.</source>
        <extracomment>The guidance under the ratio&apos;s field.</extracomment>
        <translation>WCAG 2 требует 4,5:1 для обычного текста и 3:1 для крупного или жирного.</translation>
    </message>
</context>
<context>
    <name>hueloom::GradientDirection</name>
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
</context>
<context>
    <name>hueloom::HelpViewer</name>
    <message>
        <source>Hueloom help</source>
        <extracomment>The caption of the message about a missing help file.</extracomment>
        <translation>Справка Hueloom</translation>
    </message>
    <message>
        <source>The help file %1 is missing from %2 or cannot be read.</source>
        <extracomment>%1 is the help file&apos;s name, %2 the folder it was looked for in.</extracomment>
        <translation>Файл справки %1 отсутствует в %2 или не читается.</translation>
    </message>
</context>
<context>
    <name>hueloom::LengthLimitDialog</name>
    <message>
        <source>Length limit</source>
        <translation>Предел длины</translation>
    </message>
    <message>
        <source>&amp;No limit</source>
        <translation>&amp;Без предела</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>&amp;Другой:</translation>
    </message>
    <message>
        <source>Other limit, in characters</source>
        <translation>Другой предел, в символах</translation>
    </message>
    <message>
        <source>Other limit, in UTF-16 units</source>
        <translation>Другой предел, в единицах UTF-16</translation>
    </message>
    <message>
        <source>Other limit, in bytes</source>
        <translation>Другой предел, в байтах</translation>
    </message>
    <message>
        <source>Count &amp;in:</source>
        <translation>&amp;Считать в:</translation>
    </message>
    <message>
        <source>Count in</source>
        <translation>Считать в</translation>
    </message>
    <message>
        <source>&amp;Minecraft chat</source>
        <translation>Чат &amp;Minecraft</translation>
    </message>
    <message>
        <source>&amp;Discord message</source>
        <translation>Сообщение &amp;Discord</translation>
    </message>
    <message>
        <source>&amp;Gmail signature</source>
        <translation>Подпись &amp;Gmail</translation>
    </message>
    <message>
        <source>&amp;vBulletin and XenForo posts</source>
        <translation>Сообщения &amp;vBulletin и XenForo</translation>
    </message>
    <message>
        <source>&amp;phpBB posts</source>
        <translation>Сообщения &amp;phpBB</translation>
    </message>
    <message>
        <source>phpBB &amp;signature</source>
        <translation>&amp;Подпись phpBB</translation>
    </message>
</context>
<context>
    <name>hueloom::LengthTexts</name>
    <message>
        <source>1 character</source>
        <translation>1 символ</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <extracomment>%1 is the number, grouped as in 17,822.</extracomment>
        <translation>
            <numerusform>%1 символ</numerusform>
            <numerusform>%1 символа</numerusform>
            <numerusform>%1 символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Does not fit into %1: even one color for the whole text takes %2</source>
        <extracomment>%1 is the limit; %2 the length with one color, as in 12,345 characters.</extracomment>
        <translation>Не помещается в %1: даже один цвет на весь текст занимает %2</translation>
    </message>
    <message>
        <source>%1: %2 over the limit of %3</source>
        <extracomment>%1 is the length, as in 17,822 characters; %2 how many over; %3 the limit.</extracomment>
        <translation>%1: на %2 больше предела в %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, fitted: one color every %n characters</source>
        <extracomment>%1 is the length, as in 9,874 characters; %n the step, at least 2.</extracomment>
        <translation>
            <numerusform>%1, подогнано: один цвет на каждый %n символ</numerusform>
            <numerusform>%1, подогнано: один цвет на каждые %n символа</numerusform>
            <numerusform>%1, подогнано: один цвет на каждые %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 under the limit of %3</source>
        <extracomment>%1 is the length, as in 9,874 characters; %2 how many under; %3 the limit.</extracomment>
        <translation>%1, на %2 меньше предела в %3</translation>
    </message>
    <message>
        <source>Length of what Start copies</source>
        <translation>Длина того, что копирует Старт</translation>
    </message>
    <message>
        <source> character</source>
        <extracomment>After the number 1, as in a field that shows &quot;1 character&quot;.</extracomment>
        <translation> символ</translation>
    </message>
    <message numerus="yes">
        <source> characters</source>
        <extracomment>After a number, as in a field that shows &quot;10,000 characters&quot;.</extracomment>
        <translation>
            <numerusform> символ</numerusform>
            <numerusform> символа</numerusform>
            <numerusform> символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n colors</source>
        <extracomment>%1 is the length part of the status line; %n the number of colours, 3 to 16.</extracomment>
        <translation>
            <numerusform>%1 · %n цвет</numerusform>
            <numerusform>%1 · %n цвета</numerusform>
            <numerusform>%1 · %n цветов</numerusform>
        </translation>
    </message>
    <message>
        <source>characters</source>
        <extracomment>The unit as a choice in the Length limit dialog&apos;s list.</extracomment>
        <translation>символы</translation>
    </message>
    <message>
        <source>1 UTF-16 unit</source>
        <translation>1 единица UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>%1 UTF-16 units</source>
        <extracomment>%1 is the number, grouped as in 17,822; a UTF-16 unit is what web forms count.</extracomment>
        <translation>
            <numerusform>%1 единица UTF-16</numerusform>
            <numerusform>%1 единицы UTF-16</numerusform>
            <numerusform>%1 единиц UTF-16</numerusform>
        </translation>
    </message>
    <message>
        <source> UTF-16 unit</source>
        <extracomment>After the number 1, as in a field that shows &quot;1 UTF-16 unit&quot;.</extracomment>
        <translation> единица UTF-16</translation>
    </message>
    <message numerus="yes">
        <source> UTF-16 units</source>
        <extracomment>After a number, as in a field that shows &quot;256 UTF-16 units&quot;.</extracomment>
        <translation>
            <numerusform> единица UTF-16</numerusform>
            <numerusform> единицы UTF-16</numerusform>
            <numerusform> единиц UTF-16</numerusform>
        </translation>
    </message>
    <message>
        <source>UTF-16 units</source>
        <extracomment>The unit as a choice in the Length limit dialog&apos;s list.</extracomment>
        <translation>единицы UTF-16</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is the number, grouped as in 17,822.</extracomment>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source> byte</source>
        <extracomment>After the number 1, as in a field that shows &quot;1 byte&quot;.</extracomment>
        <translation> байт</translation>
    </message>
    <message numerus="yes">
        <source> bytes</source>
        <extracomment>After a number, as in a field that shows &quot;512 bytes&quot;.</extracomment>
        <translation>
            <numerusform> байт</numerusform>
            <numerusform> байта</numerusform>
            <numerusform> байт</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes (UTF-8)</source>
        <extracomment>The unit as a choice in the Length limit dialog&apos;s list.</extracomment>
        <translation>байты (UTF-8)</translation>
    </message>
</context>
<context>
    <name>hueloom::ManagePresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation>Управление наборами</translation>
    </message>
    <message>
        <source>&amp;Your presets:</source>
        <extracomment>Above the list of the user&apos;s own presets.</extracomment>
        <translation>&amp;Ваши наборы:</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>Ваши наборы</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Переименовать...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Ввер&amp;х</translation>
    </message>
    <message>
        <source>Move d&amp;own</source>
        <translation>Вни&amp;з</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Left out of the presets file:</source>
        <extracomment>Above the faults found in the presets file when it was read.</extracomment>
        <translation>Пропущено в файле наборов:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Переименовать набор</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Удалить набор</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <extracomment>%1 is the preset&apos;s name.</extracomment>
        <translation>Удалить набор «%1»?</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Импорт наборов</translation>
    </message>
    <message>
        <source>Preset files (*.txt);;All files (*)</source>
        <extracomment>File types in the Import and Export dialogs.</extracomment>
        <translation>Файлы наборов (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <extracomment>%1 is the file, %2 why it was not read.</extracomment>
        <translation>Не удалось импортировать %1: %2.</translation>
    </message>
    <message>
        <source>Imported: %1 added (%2 of them renamed beside one of the same name), %3 there already.</source>
        <extracomment>The outcome of an import: %1 presets added, of which %2 renamed, %3 there already.</extracomment>
        <translation>Импорт: добавлено %1 (из них %2 переименовано, так как такое имя уже есть), уже было %3.</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Экспорт наборов</translation>
    </message>
    <message>
        <source>Your presets could not be saved: %1.
The change holds until Hueloom ends.</source>
        <extracomment>%1 is why the presets file could not be written.</extracomment>
        <translation>Не удалось сохранить ваши наборы: %1.
Изменение действует до выхода из Hueloom.</translation>
    </message>
</context>
<context>
    <name>hueloom::NumberTexts</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale whose digit grouping the numbers take (17,822 or 17 822).</extracomment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>hueloom::PictureDialog</name>
    <message>
        <source>Save Picture As</source>
        <translation>Сохранить рисунок как</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The group of the picture&apos;s scales: 1×, 2× and 3× as large as the preview.</extracomment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>%1 times as large</source>
        <extracomment>Accessible name of a scale&apos;s button; %1 is 1, 2 or 3.</extracomment>
        <translation>В %1 раза больше</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>&amp;Прозрачный фон</translation>
    </message>
    <message>
        <source>&amp;Fit into a size budget (the largest scale that fits)</source>
        <translation>&amp;Уложиться в размер (наибольший подходящий масштаб)</translation>
    </message>
    <message>
        <source> px</source>
        <extracomment>Unit after a number of pixels, with a blank before it.</extracomment>
        <translation> пикс.</translation>
    </message>
    <message>
        <source> KB</source>
        <extracomment>Unit after a number of kilobytes, with a blank before it.</extracomment>
        <translation> КБ</translation>
    </message>
    <message>
        <source>Most &amp;width:</source>
        <translation>Наибольшая &amp;ширина:</translation>
    </message>
    <message>
        <source>Most &amp;height:</source>
        <translation>Наибольшая &amp;высота:</translation>
    </message>
    <message>
        <source>Most &amp;kilobytes:</source>
        <translation>Наибольший &amp;объём:</translation>
    </message>
    <message>
        <source>Most width, in pixels</source>
        <extracomment>Accessible name of the budget&apos;s field of the most pixels across.</extracomment>
        <translation>Наибольшая ширина, в пикселях</translation>
    </message>
    <message>
        <source>Most height, in pixels</source>
        <extracomment>Accessible name of the budget&apos;s field of the most pixels down.</extracomment>
        <translation>Наибольшая высота, в пикселях</translation>
    </message>
    <message>
        <source>Most kilobytes of the file</source>
        <extracomment>Accessible name of the budget&apos;s field of the most kilobytes of the file.</extracomment>
        <translation>Наибольший объём файла, в килобайтах</translation>
    </message>
</context>
<context>
    <name>hueloom::Preset</name>
    <message>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Лес</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Конфеты</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
</context>
<context>
    <name>hueloom::PresetNameDialog</name>
    <message>
        <source>&amp;Name:</source>
        <extracomment>Beside the field of a preset&apos;s name.</extracomment>
        <translation>&amp;Имя:</translation>
    </message>
</context>
<context>
    <name>hueloom::PresetsFile</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A text of the presets file, quoted in a message about it.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The presets file was not read: %1. It is left as it is.</source>
        <extracomment>%1 is why the presets file was not read.</extracomment>
        <translation>Файл наборов не прочитан: %1. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>A name has 1 to 100 characters and no control characters or tabs.</source>
        <translation>Имя — от 1 до 100 знаков, без управляющих знаков и табуляций.</translation>
    </message>
    <message>
        <source>A built-in preset has this name.</source>
        <translation>Такое имя у встроенного набора.</translation>
    </message>
    <message>
        <source>Another of your presets has this name.</source>
        <translation>Такое имя у другого вашего набора.</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>строка — не текст в UTF-8</translation>
    </message>
    <message>
        <source>%1 is neither a [name] nor a setting such as stops = FF0000, 0000FF</source>
        <translation>%1 — ни [имя], ни настройка вида stops = FF0000, 0000FF</translation>
    </message>
    <message>
        <source>%1 comes before the first [name]</source>
        <translation>%1 стоит до первого [имени]</translation>
    </message>
    <message>
        <source>the name %1 is empty, longer than 100 characters or holds control characters</source>
        <translation>имя %1 пусто, длиннее 100 знаков или содержит управляющие знаки</translation>
    </message>
    <message>
        <source>the name %1 is taken by a built-in or an earlier preset</source>
        <translation>имя %1 уже занято встроенным или более ранним набором</translation>
    </message>
    <message>
        <source>unknown setting %1 (expected stops, space or mirror)</source>
        <translation>неизвестная настройка %1 (ожидается stops, space или mirror)</translation>
    </message>
    <message>
        <source>%1 is set twice</source>
        <translation>%1 задано дважды</translation>
    </message>
    <message>
        <source>the stops %1 are not 2 to 16 colors of six hex digits between commas</source>
        <translation>цвета %1 — не от 2 до 16 цветов из шести шестнадцатеричных цифр через запятую</translation>
    </message>
    <message>
        <source>unknown color space %1 (expected %2)</source>
        <translation>неизвестное цветовое пространство %1 (ожидается %2)</translation>
    </message>
    <message>
        <source>mirror is yes or no, not %1</source>
        <translation>mirror — yes или no, а не %1</translation>
    </message>
    <message>
        <source>the preset %1 has no stops</source>
        <translation>у набора %1 нет цветов (stops)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1; the entry is left out</source>
        <translation>%1; запись пропущена</translation>
    </message>
    <message>
        <source>%1; the preset %2 is left out</source>
        <translation>%1; набор %2 пропущен</translation>
    </message>
</context>
<context>
    <name>hueloom::PresetsStore</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why the presets could not be written; %1 is a folder.</extracomment>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than 256 KiB</source>
        <translation>он больше 256 КиБ</translation>
    </message>
</context>
<context>
    <name>hueloom::ReadabilityChoices</name>
    <message>
        <source>%1:1</source>
        <extracomment>A contrast ratio; %1 is the number with one decimal, as in 4.5.</extracomment>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>%1 darkened</source>
        <extracomment>In the status line; %1 is how many characters Darken to be readable changed.</extracomment>
        <translation>затемнено: %1</translation>
    </message>
    <message>
        <source>%1 hard to read on %2 (lowest %3)</source>
        <extracomment>In the status line; %1 is how many characters, %2 the background&apos;s hex, %3 the lowest contrast ratio, as in 1.6:1.</extracomment>
        <translation>трудно читаются: %1 на фоне %2 (наименьший контраст %3)</translation>
    </message>
    <message>
        <source>Characters hard to read on the background</source>
        <translation>Символы, которые трудно читать на фоне</translation>
    </message>
</context>
</TS>

// Standard input as a straight two-colour RGB gradient in 24-bit terminal
// colours, for `aha -n` to turn into HTML: what gradient-string users run.
import chalk from 'chalk';
import gradient from 'gradient-string';

// gradient-string colours through this same chalk, which would otherwise pick
// its depth from the terminal and write no colour at all into a pipe.
chalk.level = 3;

const chunks = [];
for await (const chunk of process.stdin) {
  chunks.push(chunk);
}
const text = Buffer.concat(chunks).toString('utf8').replace(/\n$/, '');
const paint = gradient(['#FF0000', '#0000FF'], { interpolation: 'rgb' });
process.stdout.write(paint.multiline(text) + '\n');

// The frames the web edition must show: the native game plays the same
// moves on its headless host (zalt-script) and writes them as PNG shots,
// in a folder of their own so that no saved game of a player is touched.
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

module.exports = async () => {
  const gameDir = path.resolve(process.env.ZALT_GAME_DIR || path.join(__dirname, '..', '..', 'build', 'game'));
  const runner = path.join(gameDir, 'zalt-script');
  if (!fs.existsSync(runner)) throw new Error(`${runner} is missing: build the native game first`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zalt-web-frames-'));
  fs.copyFileSync(path.join(gameDir, 'zalt.dat'), path.join(dir, 'zalt.dat'));
  fs.symlinkSync(path.join(gameDir, 'grafik'), path.join(dir, 'grafik'));
  // The second script starts the program again and loads what the first saved.
  // The English edition's frames are named ..._en.
  for (const [script, options] of [['reference_new_game.zs', []], ['reference_load.zs', []],
                                   ['reference_touch.zs', []],
                                   ['reference_english.zs', ['--lang', 'en']]]) {
    execFileSync(runner, [...options, path.join(__dirname, script)], { cwd: dir, stdio: 'ignore' });
  }
  process.env.ZALT_WEB_FRAMES = dir;
  return () => fs.rmSync(dir, { recursive: true, force: true });
};

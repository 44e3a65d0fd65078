-- quorvel --lsp in a real editor: Neovim (0.7 and later), headless, opens a
-- faulty tip file with the server configured, and every diagnostic must
-- stand at its line and column; corrected in the buffer, the file has none.
-- The safe repairs come as quick fixes, one for a tip and one for all.
--
--     QUORVEL=build/quorvel QUORVEL_LSP_ENCODING=utf-16 QUORVEL_LSP_DIR=/tmp/x \
--         nvim --headless -u NONE -i NONE -n -c 'luafile tests/lsp/neovim_test.lua'
--
-- With QUORVEL_LSP_ENCODING=utf-8 the client offers UTF-8 positions and
-- counts in them. Neovim turns each position into a byte column, so a wrong
-- count of UTF-16 units or bytes shows as a wrong column. Ends with status 0
-- when every check passed.

local quorvel = assert(os.getenv('QUORVEL'), 'QUORVEL names the program')
local encoding = os.getenv('QUORVEL_LSP_ENCODING') or 'utf-16'
local dir = assert(os.getenv('QUORVEL_LSP_DIR'), 'QUORVEL_LSP_DIR names a folder for the file')
-- Only a guard against a server that never answers: the checks wait for
-- what must come, and pass as soon as it has come.
local patience = 60000

local passed, failed = 0, 0
local function check(ok, what)
  if ok then
    passed = passed + 1
  else
    failed = failed + 1
    io.stdout:write('FAILED: ' .. what .. '\n')
  end
end

local function finish()
  io.stdout:write(string.format('%d passed, %d failed\n', passed, failed))
  io.stdout:flush()
  if failed == 0 then vim.cmd('qall!') else vim.cmd('cquit 1') end
end

-- A lotto file with three faulty tickets, two of them after characters of
-- two, three and four bytes (🍀 and 😀 are two UTF-16 units each).
local lines = {
  '<?xml version="1.0" encoding="UTF-8"?>',
  '<qarn>',
  '  <versionsNr>3.0</versionsNr>',
  '  <wsArt>17</wsArt>',
  '  <!-- Glückszahlen 🍀 --><schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>',
  '  <schein><lottoTipp>01,02,03,04,05,06</lottoTipp></schein>',
  '  <schein><lottoTip>01,02,03,04,05,06</lottoTip></schein>',
  '  <!-- ä € 😀 --><schein><lottoTipp>7,02,03,04,05,06</lottoTipp></schein>',
  '</qarn>',
}

-- Each error: its line (from 0), the faulty piece the range must cover, its
-- code, and why it is there.
local expected = {
  { line = 4, piece = '46', code = 'number-too-large',
    reason = 'a number too large, after ü and 🍀 on its line' },
  { line = 6, piece = '<lottoTip>', code = 'tag-misspelt',
    reason = 'a misspelt tag, the whole tag marked' },
  { line = 7, piece = '7,02,03,04,05,06', code = 'one-digit-number',
    reason = 'a number of one digit, the whole list marked, after ä, € and 😀' },
}

vim.fn.mkdir(dir, 'p')
local path = dir .. '/tipps.lvx'
vim.fn.writefile(lines, path)
vim.cmd('edit ' .. vim.fn.fnameescape(path))
local buffer = vim.api.nvim_get_current_buf()

local exitCode
local config = {
  name = 'quorvel',
  cmd = { quorvel, '--lsp' },
  root_dir = dir,
  on_exit = function(code) exitCode = code end,
}
if encoding == 'utf-8' then
  config.offset_encoding = 'utf-8'
  config.capabilities = vim.tbl_deep_extend('force', vim.lsp.protocol.make_client_capabilities(),
    { general = { positionEncodings = { 'utf-8' } } })
end
local client = vim.lsp.start_client(config)
check(client ~= nil, 'the client starts the server')
if client == nil then return finish() end
vim.lsp.buf_attach_client(buffer, client)

local function diagnostics()
  local found = vim.diagnostic.get(buffer)
  table.sort(found, function(a, b) return a.lnum < b.lnum or (a.lnum == b.lnum and a.col < b.col) end)
  return found
end

check(vim.wait(patience, function() return #diagnostics() == #expected end, 10),
  'the faulty file gets ' .. #expected .. ' diagnostics (got ' .. #diagnostics() .. ')')
local found = diagnostics()
for i, want in ipairs(expected) do
  local got = found[i] or {}
  local col = lines[want.line + 1]:find(want.piece, 1, true) - 1
  local where = string.format('%s (%s): ', want.reason, encoding)
  check(got.lnum == want.line, where .. 'line ' .. tostring(got.lnum) .. ', expected ' .. want.line)
  check(got.col == col, where .. 'column ' .. tostring(got.col) .. ', expected ' .. col)
  check(got.end_lnum == want.line, where .. 'end line ' .. tostring(got.end_lnum))
  check(got.end_col == col + #want.piece, where .. 'end column ' .. tostring(got.end_col) .. ', expected ' .. col + #want.piece)
  check(got.code == want.code, where .. 'code ' .. tostring(got.code))
  check(got.source == 'quorvel', where .. 'source ' .. tostring(got.source))
  check(got.severity == vim.diagnostic.severity.ERROR, where .. 'an error')
  check(type(got.message) == 'string' and not got.message:find('Zeile', 1, true),
    where .. 'the message names no place: ' .. tostring(got.message))
end

-- Corrected in the buffer, piece by piece: each edit reaches the server as an
-- incremental change, in the client's encoding.
local function replace(line, old, new)
  local text = vim.api.nvim_buf_get_lines(buffer, line, line + 1, true)[1]
  local from = text:find(old, 1, true) - 1
  vim.api.nvim_buf_set_text(buffer, line, from, line, from + #old, { new })
end
replace(4, '46', '45')
replace(6, '<lottoTip>', '<lottoTipp>')
replace(6, '</lottoTip>', '</lottoTipp>')
replace(7, '>7,', '>01,')
check(vim.wait(patience, function() return #diagnostics() == 0 end, 10),
  'the corrected buffer has no diagnostics (got ' .. #diagnostics() .. ')')

-- Spoilt again in one place: one diagnostic, at its new place.
replace(5, '06<', '6<')
check(vim.wait(patience, function() return #diagnostics() == 1 end, 10), 'one new error, one diagnostic')
local spoilt = diagnostics()[1] or {}
local spoiltAt = vim.api.nvim_buf_get_lines(buffer, 5, 6, true)[1]:find(',6<', 1, true)
check(spoilt.lnum == 5 and spoilt.col == spoiltAt and spoilt.code == 'one-digit-number',
  'the new error where it was made: ' .. tostring(spoilt.lnum) .. ':' .. tostring(spoilt.col))

-- The safe repairs as quick fixes. The one offered at the spoilt number
-- names its diagnostic and, applied, leaves the buffer without any.
local function codeActions(line, character)
  local at = { line = line, character = character }
  local params = {
    textDocument = { uri = vim.uri_from_bufnr(buffer) },
    range = { start = at, ['end'] = at },
    context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics(buffer, line) },
  }
  local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/codeAction', params, patience) or {}
  return (answers[client] or {}).result or {}
end
local function apply(action)
  vim.lsp.util.apply_workspace_edit(action.edit, encoding)
end
local function buffer_text()
  return table.concat(vim.api.nvim_buf_get_lines(buffer, 0, -1, true), '\n')
end

local actions = codeActions(5, spoiltAt)
check(#actions == 2, 'at the spoilt number: its repair and the one for all (got ' .. #actions .. ')')
local one = actions[1] or {}
check(one.kind == 'quickfix' and one.isPreferred == true, 'the repair is the preferred quick fix')
check(one.title == 'Tipp sicher korrigieren: führende Null ergänzen', 'its title: ' .. tostring(one.title))
check(#(one.diagnostics or {}) == 1 and one.diagnostics[1].code == 'one-digit-number',
  'it fixes the diagnostic of the spoilt number')
if one.edit then apply(one) end
check(vim.api.nvim_buf_get_lines(buffer, 5, 6, true)[1]:find('05,06<', 1, true) ~= nil, 'the zero is back')
check(vim.wait(patience, function() return #diagnostics() == 0 end, 10), 'the repaired buffer has no diagnostics')

-- Spoilt in three tickets, one tip twice (two blank runs beside a number of
-- one digit), and once beyond
-- repair: the action for all puts right what quorvel --fix puts right, byte
-- for byte, and leaves the number out of range.
replace(4, '01,02,03,04,05,45', '02,01,03,04,05,45')
replace(6, '>01,02,', '>1, 02 ,')
replace(7, '>01,02,03,04,05,06<', '>1,02,03,04,05,66<')
check(vim.wait(patience, function() return #diagnostics() == 3 end, 10), 'three faulty tickets')
local spoilt_lines = vim.api.nvim_buf_get_lines(buffer, 0, -1, true)
local spoilt_path = dir .. '/verdorben.lvx'
vim.fn.writefile(spoilt_lines, spoilt_path)
vim.fn.system({ quorvel, '--fix', '--force', spoilt_path })
local fixed = vim.fn.readfile(dir .. '/verdorben.korrigiert.lvx')
check(#fixed == #spoilt_lines, 'quorvel --fix wrote its copy')

local all
for _, action in ipairs(codeActions(0, 0)) do
  if action.title:find('^Alle sicheren Korrekturen anwenden') then all = action end
end
check(all ~= nil and all.kind == 'quickfix', 'the action for all is offered anywhere in the file')
check(all ~= nil and all.title == 'Alle sicheren Korrekturen anwenden (5 Stellen korrigiert: 2 × führende Null ergänzt, 1 × Zahlen sortiert, 2 × Leerraum entfernt)',
  'its title counts the repairs: ' .. tostring(all and all.title))
if all then apply(all) end
check(buffer_text() == table.concat(fixed, '\n'), 'the buffer is what quorvel --fix writes:\n' .. buffer_text())
check(vim.wait(patience, function() return #diagnostics() == 1 end, 10), 'only the number out of range is left')
check((diagnostics()[1] or {}).code == 'number-too-large', 'and it is the one left')

vim.lsp.stop_client(client)
check(vim.wait(patience, function() return exitCode ~= nil end, 10), 'the server ends when the client stops it')
check(exitCode == 0, 'after shutdown and exit its status is 0, got ' .. tostring(exitCode))
finish()

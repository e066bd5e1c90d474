// The updater's page: asks whether another copy runs, shows the installed
// version, offers a newer release and follows its install.
(function () {
  'use strict';

  var TEXT_NEW_RELEASE = 'There is a new version available. Please update the utility to the latest version, as you may not be able to upload the JSON prepared using current version of utility. it is recommended to file returns using the latest version';
  var TEXT_ERROR = 'Error occured while fetching latest details, try again after some time to check for available updates, you can continue to update your details with the current version. It is recommended to file returns using the latest version';
  var TEXT_OFFLINE = 'Please connect to internet to check if there is a new version available. It is recommended to file returns using the latest version';

  var popupFlag = true;
  var updateSize = 0;
  var newVersion = '';
  var pollTimer = null;
  var finished = false;

  function app() { return window.orvane.App; }
  function byId(id) { return document.getElementById(id); }
  function show(el, how) { el.style.display = how || 'flex'; }
  function hide(el) { el.style.display = 'none'; }

  function appendLoader(id) {
    var wrapper = document.createElement('div');
    wrapper.className = 'loader-wrapper';
    if (id) wrapper.id = id;
    var loader = document.createElement('div');
    loader.className = 'loader';
    wrapper.appendChild(loader);
    document.body.appendChild(wrapper);
  }
  function removeLoader() {
    var el = byId('loader');
    if (el) el.remove();
  }

  function openApp() {
    appendLoader();
    app().OpenApp().catch(function () {});
  }

  function buttonsRow() { return document.querySelector('.update-buttons'); }

  function onLoad() {
    appendLoader('loader');
    app().CheckAppAlreadyOpen().then(function (running) {
      if (running) {
        removeLoader();
        show(byId('popup2'));
        hide(byId('continueBtn'));
        hide(byId('upgradeBtn'));
        return;
      }
      app().GetCurrentVersion().then(function (v) {
        byId('itr').textContent = 'Desktop Utility (WQKTarvix ' + v.itr + ')';
        byId('cv').textContent = 'Version WQKTarvix-DU-v' + v.version;
      }).catch(function () {});
      if (navigator.onLine) {
        app().CheckForUpdates().then(function (r) {
          if (!r.status) {
            removeLoader();
            popupFlag = false;
            hide(byId('upgradeBtn'));
            return;
          }
          removeLoader();
          popupFlag = true;
          show(byId('upgradeBtn'));
          byId('popupdesc').textContent = TEXT_NEW_RELEASE;
          updateSize = r.response.files[0].size;
          newVersion = r.response.version;
        }).catch(function () {
          byId('popupdesc').textContent = TEXT_ERROR;
          removeLoader();
        });
      } else {
        popupFlag = true;
        byId('popupdesc').textContent = TEXT_OFFLINE;
        hide(byId('upgradeBtn'));
        removeLoader();
      }
    }).catch(function () {
      removeLoader();
    });
  }

  function buildProgressView() {
    var bar = document.createElement('div');
    bar.className = 'processing-bar';
    var text = document.createElement('div');
    text.className = 'update-text';
    text.textContent = 'A new update is available. Downloading now';
    var container = document.createElement('div');
    container.className = 'progress-bar-container';
    var fill = document.createElement('div');
    fill.className = 'progress-bar';
    var percent = document.createElement('div');
    percent.className = 'progress-text';
    container.appendChild(fill);
    container.appendChild(percent);
    var time = document.createElement('div');
    time.className = 'estimated-time';
    bar.appendChild(text);
    bar.appendChild(container);
    bar.appendChild(time);
    document.querySelector('.content').appendChild(bar);
    return { view: bar, fill: fill, percent: percent, time: time };
  }

  // The install failed: nothing was changed, so the installed preparer is
  // still the one to start.
  function installFailed(progress) {
    if (finished) return;
    finished = true;
    clearTimeout(pollTimer);
    clearInterval(pollTimer);
    hide(progress.view);
    show(buttonsRow());
    hide(byId('upgradeBtn'));
    popupFlag = false;
    show(byId('popup3'));
  }

  function upgrade() {
    var S = updateSize;
    var progress;
    app().Update().catch(function () { installFailed(progress); });
    hide(buttonsRow());
    progress = buildProgressView();
    pollTimer = setTimeout(function () {
      pollTimer = setInterval(function () {
        app().GetUpdateStatus().then(function (r) {
          if (finished) return;
          var C = r.completedSize;
          var V = r.currentSpeed;
          var P = 100 * C / S;
          if (P > 100) P = 100;
          progress.fill.style.width = P + '%';
          progress.percent.textContent = 'Progress: ' + Math.round(P) + '%';
          if (C !== S) {
            var R = V > 0 ? Math.round((S - C) / (V * 1000)) : '--';
            var M = (Math.round(V) / 1024).toFixed(2);
            progress.time.textContent = 'Estimated time: ' + R + ' s | Speed:' + M + ' MBPS';
            return;
          }
          progress.time.textContent = 'Estimated time: 0 s | Speed: 0.0 MBPS';
          if (!r.status) return;
          finished = true;
          clearInterval(pollTimer);
          hide(progress.view);
          show(buttonsRow());
          hide(byId('upgradeBtn'));
          byId('cv').textContent = 'Version WQK Tarvix-DU-v' + newVersion;
          openApp();
        }).catch(function () {});
      }, 500);
    }, 200);
  }

  window.addEventListener('load', onLoad);
  byId('continueBtn').addEventListener('click', function () {
    if (popupFlag) show(byId('popup'));
    else openApp();
  });
  byId('cancelBtn').addEventListener('click', function () { hide(byId('popup')); });
  byId('confirmBtn').addEventListener('click', function () {
    hide(byId('popup'));
    openApp();
  });
  function exit() {
    hide(byId('popup2'));
    app().ExitCurrentApplication();
  }
  byId('cancelBtn2').addEventListener('click', exit);
  byId('confirmBtn2').addEventListener('click', exit);
  byId('cancelBtn3').addEventListener('click', function () { hide(byId('popup3')); });
  byId('confirmBtn3').addEventListener('click', function () { hide(byId('popup3')); });
  byId('upgradeBtn').addEventListener('click', upgrade);
})();

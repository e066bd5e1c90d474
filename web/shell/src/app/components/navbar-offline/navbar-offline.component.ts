import { Component, NgZone, OnDestroy, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { HostBridgeService, OrvaneLiveService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { environment } from '../../../environments/environment';
import { TranslatePipe } from '@ngx-translate/core';
// Used in deferred blocks only: fetched on a menu's first press.
import { HeaderMenuComponent } from '../header-menu/header-menu.component';
import type { HeaderMenuItem } from '../header-menu/header-menu.component';

// The header: home and help, product line, call-us and language menus, font
// sizes, theme switch, version and the connection indicator.
@Component({
  selector: 'app-navbar-offline',
  imports: [TranslatePipe, HeaderMenuComponent],
  templateUrl: './navbar-offline.component.html',
  styleUrl: './navbar-offline.component.scss',
})
export class NavbarOfflineComponent implements OnInit, OnDestroy {
  readonly live = inject(OrvaneLiveService);
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);
  private readonly zone = inject(NgZone);
  version = '';
  online = true;
  /** The menus are fetched on their first press. */
  callUsPressed = false;
  languagePressed = false;
  readonly callUs: HeaderMenuItem[] = [
    { key: 'common.labels.nav_mob_no_1' },
    { key: 'common.labels.nav_mob_no_2' },
    { key: 'common.labels.nav_mob_no_3' },
  ];
  readonly languages: HeaderMenuItem[] = [{ key: 'common.labels.nav_lang_en', select: () => this.live.updateLanguage('en') }];
  private readonly onOnline = () => this.zone.run(() => (this.online = true));
  private readonly onOffline = () => this.zone.run(() => (this.online = false));

  ngOnInit(): void {
    HostBridgeService.callHost<string>('GetVersion').then(
      (v) => (this.version = v ?? ''),
      (err) => console.error('GetVersion failed', err),
    );
    window.addEventListener('online', this.onOnline);
    window.addEventListener('offline', this.onOffline);
  }

  ngOnDestroy(): void {
    window.removeEventListener('online', this.onOnline);
    window.removeEventListener('offline', this.onOffline);
  }

  get languageKey(): string {
    return this.live.translationLang === 'hi' ? 'common.labels.nav_lang_hi' : 'common.labels.nav_lang_en';
  }

  get dark(): boolean {
    return this.live.themeControl;
  }

  icon(name: string): string {
    return `/assets/images/icons/${name}${this.dark ? '_d' : ''}.svg`;
  }

  goHome(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-file-itr-return-home']);
  }

  // Outside pages open in the default browser, never in this window.
  openHelp(): void {
    HostBridgeService.callHost('OpenExternalURL', environment.foPortal + '/foportal/help').catch((err) =>
      console.error('OpenExternalURL failed', err),
    );
  }

  switchTheme(): void {
    if (this.live.themeControl) this.live.toggleLight();
    else this.live.toggleDark();
  }
}

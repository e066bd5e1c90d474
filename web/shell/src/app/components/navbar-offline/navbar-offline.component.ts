import { Component, NgZone, OnDestroy, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { HostBridgeService } from 'orvane-shared/root';
import { OrvaneLiveService } from '../../services/orvane-live.service';
import { CommonFunctionService } from '../../services/common-function.service';
import { environment } from '../../../environments/environment';

// The header: home and help, product line, call-us and language menus, font
// sizes, theme switch, version and the connection indicator.
@Component({
  selector: 'app-navbar-offline',
  standalone: false,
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

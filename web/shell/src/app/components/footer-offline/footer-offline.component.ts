import { Component, ElementRef, ViewChild } from '@angular/core';
import { HostBridgeService } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { governmentPortalURL } from '../../../environments/environment';
import { loadBootstrapScript } from './bootstrap-script';

interface BootstrapModal {
  show(): void;
  hide(): void;
}

// The footer: the emblem (a notice before leaving for the government portal) and the copyright line.
@Component({
  selector: 'app-footer-offline',
  standalone: false,
  templateUrl: './footer-offline.component.html',
  styleUrl: './footer-offline.component.scss',
})
export class FooterOfflineComponent {
  @ViewChild('notice') notice?: ElementRef<HTMLElement>;
  @ViewChild('closeButton') closeButton?: ElementRef<HTMLElement>;
  @ViewChild('confirmButton') confirmButton?: ElementRef<HTMLElement>;
  @ViewChild('content') content?: ElementRef<HTMLElement>;
  hover = false;
  private modal?: BootstrapModal;

  get emblem(): string {
    if (this.hover) return '/assets/images/icons/emblem_hover.svg';
    return OrvaneUtilService.themeControl ? '/assets/images/icons/emblem_d.svg' : '/assets/images/icons/emblem.svg';
  }

  async openNotice(): Promise<void> {
    const el = this.notice?.nativeElement;
    if (!el) return;
    let bs: any;
    try {
      bs = await loadBootstrapScript();
    } catch (err) {
      console.error('notice unavailable', err);
      return;
    }
    if (!bs?.Modal) return;
    this.modal ??= new bs.Modal(el, { backdrop: 'static' }) as BootstrapModal;
    el.addEventListener('shown.bs.modal', () => this.content?.nativeElement.focus(), { once: true });
    this.modal.show();
  }

  confirm(): void {
    HostBridgeService.callHost('OpenExternalURL', governmentPortalURL).catch((err) =>
      console.error('OpenExternalURL failed', err),
    );
    this.modal?.hide();
  }

  // Keeps the keyboard focus inside the notice while it is open.
  trapFocus(event: KeyboardEvent): void {
    if (event.key !== 'Tab') return;
    const target = event.target as HTMLElement;
    const close = this.closeButton?.nativeElement;
    const confirm = this.confirmButton?.nativeElement;
    const content = this.content?.nativeElement;
    let next: HTMLElement | undefined;
    if (!event.shiftKey && target === confirm) next = close;
    else if (event.shiftKey && target === close) next = confirm;
    else if (target === content) next = event.shiftKey ? confirm : close;
    if (next) {
      event.preventDefault();
      next.focus();
    }
  }
}

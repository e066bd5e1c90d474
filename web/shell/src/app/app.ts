import { Component, NgZone, OnInit, inject } from '@angular/core';

type HostApp = Record<string, (...args: unknown[]) => Promise<unknown>>;

@Component({
  selector: 'app-root',
  templateUrl: './app.html',
  standalone: false,
  styleUrl: './app.scss',
})
export class App implements OnInit {
  private readonly zone = inject(NgZone);
  year = '';
  hostMissing = false;

  ngOnInit(): void {
    const host = (window as unknown as { orvane?: { App?: HostApp } }).orvane?.App;
    if (!host) {
      this.hostMissing = true;
      return;
    }
    host['GetAssessmentYear']().then((y) => this.zone.run(() => (this.year = String(y ?? ''))));
  }
}

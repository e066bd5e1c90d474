import { Component, inject } from '@angular/core';
import { RootService } from './root.service';

// The engine's root view: every engine route renders inside it.
@Component({
  selector: 'lib-orvane-shared',
  standalone: false,
  template: `<div class="paddingtop-2"><div class="orvane-shared-wrapper"><router-outlet></router-outlet></div></div>`,
})
export class OrvaneSharedComponent {
  constructor() {
    inject(RootService).takeHandOver();
  }
}
